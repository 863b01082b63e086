#include "cli/property_keys.h"

#include <array>
#include <utility>

#include "properties/properties.h"

namespace mirelt {
namespace {

// In PropertyList order.
constexpr std::array<std::string_view, 9> kKeys{"p", "T", "h1", "h2", "s1", "s2", "v1", "v2", "r"};

constexpr std::pair<std::string_view, std::string_view> kUnitTwins[] = {
    {"MPa", kUnitMPa},
    {"at", kUnitAtm},
    {"Pa", kUnitPa},
    {"bar", kUnitBar},
    {"K", kUnitKelvin},
    {"C", kUnitCelsius},
    {"kJ/kg", kUnitKJPerKg},
    {"kcal/kg", kUnitKcalPerKg},
    {"kJ/(kg*K)", kUnitKJPerKgK},
    {"kcal/(kg*C)", kUnitKcalPerKgC},
    {"m3/kg", kUnitM3PerKg},
    {"cm3/g", kUnitCm3PerG},
};

}  // namespace

std::optional<int> FindProperty(std::string_view keyOrName) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (keyOrName == kKeys[i] || keyOrName == (*PropertyList)[i].Name) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string_view PropertyKey(int index) { return kKeys[index]; }

std::string CanonicalUnit(std::string_view unit) {
  for (const auto& [twin, name] : kUnitTwins) {
    if (unit == twin) return std::string(name);
  }
  return std::string(unit);
}

std::string_view AsciiTwin(std::string_view unit) {
  for (const auto& [twin, name] : kUnitTwins) {
    if (unit == name) return twin;
  }
  return unit;
}

}  // namespace mirelt
