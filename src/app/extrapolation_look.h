#pragma once

// How the windows set apart a value computed with the equations of regions 1 and 2 beyond
// their range: the same text, in another colour, with a note of how far off it may be.

#include <QColor>
#include <QString>

namespace mirelt {

// Dark orange: apart from the black of the other values, readable on white.
inline QColor ExtrapolatedColour() { return QColor(0xB0, 0x48, 0x00); }

// The deviations from IAPWS-95 at the saturation temperature, as the README's accuracy table
// gives them.
inline QString ExtrapolatedNote() {
  return QStringLiteral(
      "Экстраполяция уравнений областей 1 и 2 IAPWS-IF97 выше 623,15 К.\n"
      "Отклонение от IAPWS-95: при 630 К до 0,1 %, при 640 К до 4 %,\n"
      "при 645 К до 27 %, при 647 К до 221 % (у теплоты парообразования;\n"
      "у остальных свойств до 28 %).");
}

}  // namespace mirelt
