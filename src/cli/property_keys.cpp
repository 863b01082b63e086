#include "cli/property_keys.h"

#include <array>
#include <utility>

#include "properties/properties.h"

namespace mirelt {
namespace {

// In ResultPropertyList order.
constexpr std::array<std::string_view, kResultPropertyCount> kKeys{
    "p",      "T",  "h1", "h2",  "s1",  "s2",  "v1",  "v2",  "r",    "gamma1",
    "gamma2", "k1", "k2", "mu1", "mu2", "cp1", "cp2", "cv2", "sigma"};

constexpr std::pair<std::string_view, std::string_view> kUnitTwins[] = {
    {"MPa", kUnitMPa},
    {"at", kUnitAtm},
    {"Pa", kUnitPa},
    {"bar", kUnitBar},
    {"K", kUnitKelvin},
    {"C", kUnitCelsius},
    {"°C", kUnitCelsius},  // with a Latin C: it looks the same
    {"kJ/kg", kUnitKJPerKg},
    {"kcal/kg", kUnitKcalPerKg},
    {"kJ/(kg*K)", kUnitKJPerKgK},
    {"kcal/(kg*C)", kUnitKcalPerKgC},
    {"m3/kg", kUnitM3PerKg},
    {"cm3/g", kUnitCm3PerG},
};

}  // namespace

std::optional<int> FindProperty(std::string_view keyOrName) {
  const TPropertyList& properties = ResultPropertyList();
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (keyOrName == kKeys[i] || keyOrName == properties[i].Name) return static_cast<int>(i);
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
