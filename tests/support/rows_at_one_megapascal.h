#pragma once

#include <array>

namespace mirelt {

struct ExpectedRow {
  const char* name;
  const char* valueText;
  const char* unit;
};

// The results table for a known pressure of 1 MPa, every property shown, SI units, the comma
// as separator.
inline constexpr std::array<ExpectedRow, 8> kRowsAtOneMegapascal{{
    {"Температура", "453,04000", "К"},
    {"Энтальпия воды", "762,683", "кДж/кг"},
    {"Энтальпия пара", "2777,120", "кДж/кг"},
    {"Энтропия воды", "2,1384", "кДж/(кг·К)"},
    {"Энтропия пара", "6,5850", "кДж/(кг·К)"},
    {"Удельный объем воды", "0,0011272", "куб.м/кг"},
    {"Удельный объем пара", "0,1943489", "куб.м/кг"},
    {"Теплота парообразования", "2014,437", "кДж/кг"},
}};

}  // namespace mirelt
