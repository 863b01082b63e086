#pragma once

// Conversions at the edge between the windows and the toolkit-free code.

#include <QLocale>
#include <QString>
#include <string>

namespace mirelt {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// The decimal separator of the user's locale, for reading and writing numbers.
inline char DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode())
                                                        : '.';
}

}  // namespace mirelt
