#pragma once

#include <QLabel>
#include <QString>

namespace mirelt {

// A label named `name` at its top-left corner, as large as its text.
inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace mirelt
