#include <string_view>

#include "properties/properties.h"

namespace mirelt {
namespace {

struct HintRow {
  std::string_view name;
  std::string_view unit;
  std::string_view hint;
};

// Fixed texts, with the comma whatever the locale; they are not the accepted ranges.
// clang-format off
constexpr HintRow kHints[] = {
    {"Давление", "МПа", "(0,000623 - 22,129)"},
    {"Давление", "Па", "(623 - 221,29e5)"},
    {"Давление", "Бар", "(0,00623 - 221,29)"},
    {"Давление", "атм.", "(0,0064 - 225)"},
    {"Температура", "К", "(273,16 - 623,15)"},
    {"Температура", "°С", "(0,15 - 350)"},
    {"Энтальпия воды", "кДж/кг", "(0,607 - 1875,34)"},
    {"Энтальпия воды", "ккал/кг", "(0,145 - 448)"},
    {"Энтальпия пара", "кДж/кг", "(2508 - 2770)"},
    {"Энтальпия пара", "ккал/кг", "(600 - 661)"},
    {"Энтропия воды", "кДж/(кг·К)", "(0,037 - 4,104)"},
    {"Энтропия воды", "ккал/(кг·°С)", "(0,0088 - 0,98)"},
    {"Энтропия пара", "кДж/(кг·К)", "(4,86 - 8,9794)"},
    {"Энтропия пара", "ккал/(кг·°С)", "(1,161 - 2,145)"},
    {"Удельный объем воды", "куб.м/кг", "(0,001 - 0,0028)"},
    {"Удельный объем пара", "куб.м/кг", "(0,0057 - 200)"},
    {"Теплота парообразования", "кДж/кг", "(560 - 2484)"},
    {"Теплота парообразования", "ккал/кг", "(133,8 - 593,4)"},
};
// clang-format on

}  // namespace

std::string RangeHint(const std::string& name, const std::string& unit) {
  for (const HintRow& row : kHints) {
    if (row.name == name && row.unit == unit) return std::string(row.hint);
  }
  return {};
}

}  // namespace mirelt
