#include "app/menu_shortcuts_first.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace mirelt {

MenuShortcutsFirst::MenuShortcutsFirst(QWidget* window) : QObject(window), window_(window) {}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : window_->findChildren<QAction*>()) {
      // Left unaccepted, the override lets the shortcut through to the menu.
      if (action->isEnabled() && action->shortcut() == pressed) return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace mirelt
