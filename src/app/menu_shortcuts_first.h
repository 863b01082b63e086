#pragma once

#include <QObject>

class QWidget;

namespace mirelt {

// Installed on an edit box: keys that a menu command of the window uses (Ctrl+Ins,
// Shift+Ins, Ctrl+C…) go to the menu, not to the edit box's own copy and paste.
class MenuShortcutsFirst : public QObject {
 public:
  explicit MenuShortcutsFirst(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
};

}  // namespace mirelt
