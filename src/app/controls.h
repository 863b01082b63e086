#pragma once

// Controls of the windows beside the main one, named and placed like the main window's.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/fonts.h"
#include "app/gui_text.h"
#include "properties/properties.h"

namespace mirelt {

// The known-property list, filled with the names of PropertyList.
inline void FillKnownPropertyList(QComboBox* list) {
  for (const PropertyEntry& entry : *PropertyList) list->addItem(ToQt(entry.Name));
}

inline QComboBox* NewList(QWidget* parent, const char* name, const QFont& font,
                          const QRect& geometry) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(font);
  list->setGeometry(geometry);
  return list;
}

inline QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& accessibleName,
                          const QRect& geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFont(SansSerif(11, true));
  edit->setGeometry(geometry);
  edit->setAccessibleName(accessibleName);
  return edit;
}

// A button that Enter does not press unless it is made the default one.
inline QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, int left,
                              int top) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(SansSerif(11));
  button->setGeometry(left, top, 75, 25);
  button->setAutoDefault(false);
  button->setAccessibleName(caption);
  return button;
}

// Ctrl+C and Ctrl+Ins in `view`, in place of the view's own copy, which takes the current
// cell alone.
inline QAction* NewCopyAction(QWidget* view, const char* name) {
  auto* action = new QAction(view);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  action->setShortcutContext(Qt::WidgetShortcut);
  view->addAction(action);
  return action;
}

}  // namespace mirelt
