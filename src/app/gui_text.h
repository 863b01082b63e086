#pragma once

// Conversions at the edge between the windows and the toolkit-free code.

#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

namespace mirelt {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// The decimal separator of the user's locale, for reading and writing numbers.
inline char DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode())
                                                        : '.';
}

}  // namespace mirelt
