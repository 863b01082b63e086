#pragma once

#include <QFont>
#include <QString>

namespace mirelt {

// The window fonts, by family and character height in pixels.
inline QFont PixelFont(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

inline QFont SansSerif(int pixels, bool bold = false) {
  return PixelFont(QStringLiteral("MS Sans Serif"), pixels, bold);
}

inline QFont TimesNewRoman(int pixels, bool bold = false) {
  return PixelFont(QStringLiteral("Times New Roman"), pixels, bold);
}

}  // namespace mirelt
