#pragma once

#include <QDialog>
#include <QKeyEvent>

namespace mirelt {

// A dialog frame of fixed size with the close box as its only button.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// A modal window without a cancel button: Escape does not close it.
class TNoCancelDialog : public QDialog {
 public:
  explicit TNoCancelDialog(QWidget* owner) : QDialog(owner, kFixedDialogFlags) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      event->accept();
      return;
    }
    QDialog::keyPressEvent(event);
  }
};

}  // namespace mirelt
