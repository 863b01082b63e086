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

// The text with every Latin and Cyrillic capital in UTF-8 made small, so that units match
// whatever case they are typed in.
std::string SmallLetters(std::string_view text) {
  std::string small(text);
  for (std::size_t i = 0; i < small.size(); ++i) {
    auto byte = static_cast<unsigned char>(small[i]);
    if (byte >= 'A' && byte <= 'Z') {
      small[i] = static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    if (byte != 0xD0 || i + 1 >= small.size()) continue;
    // U+0400..U+042F are D0 80..D0 AF; their small letters U+0430..U+045F follow them.
    const auto next = static_cast<unsigned char>(small[i + 1]);
    if (next >= 0x90 && next <= 0x9F) {  // А..П → а..п (D0 B0..D0 BF)
      small[i + 1] = static_cast<char>(next + 0x20);
    } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я → р..я (D1 80..D1 8F)
      small[i] = static_cast<char>(0xD1);
      small[i + 1] = static_cast<char>(next - 0x20);
    } else if (next >= 0x80 && next <= 0x8F) {  // Ѐ..Џ → ѐ..џ (D1 90..D1 9F)
      small[i] = static_cast<char>(0xD1);
      small[i + 1] = static_cast<char>(next + 0x10);
    }
    ++i;
  }
  return small;
}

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
  const std::string small = SmallLetters(unit);
  for (const auto& [twin, name] : kUnitTwins) {
    if (small == SmallLetters(twin) || small == SmallLetters(name)) return std::string(name);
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
