#include "platform/water_steam_settings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/private_profile.h"
#include "platform/settings_save.h"

namespace mirelt {
namespace {

constexpr char kSection[] = "WaterSteam";
constexpr char kPressureKey[] = "Pressure";
constexpr char kPressureUnitKey[] = "PressureUnit";
constexpr char kQuantityKey[] = "Quantity";
constexpr char kValueKey[] = "Value";
constexpr char kUnitKey[] = "Unit";

// The quantities by the keys of their rows in mirelt-cli point.
constexpr std::array<std::pair<std::string_view, StateQuantity>, 3> kQuantityKeys{{
    {"T", StateQuantity::kTemperature},
    {"h", StateQuantity::kEnthalpy},
    {"s", StateQuantity::kEntropy},
}};

bool Offers(StateQuantity quantity, const std::string& unit) {
  return std::ranges::find(QuantityUnits(quantity), unit) != QuantityUnits(quantity).end();
}

std::string DefaultUnit(StateQuantity quantity) {
  return quantity == StateQuantity::kTemperature ? WaterSteamSettings().unit
                                                 : std::string(QuantityUnits(quantity).front());
}

std::string_view QuantityKey(StateQuantity quantity) {
  const auto found = std::ranges::find(kQuantityKeys, quantity,
                                       &std::pair<std::string_view, StateQuantity>::second);
  return found != kQuantityKeys.end() ? found->first : kQuantityKeys.front().first;
}

}  // namespace

WaterSteamSettings ReadWaterSteamSettings(const std::filesystem::path& file) {
  const TIniFile ini(file);
  const WaterSteamSettings defaults;
  WaterSteamSettings settings;
  settings.pressure = ini.ReadString(kSection, kPressureKey, defaults.pressure);
  settings.pressureUnit = ini.ReadString(kSection, kPressureUnitKey, defaults.pressureUnit);
  if (!Offers(StateQuantity::kPressure, settings.pressureUnit)) {
    settings.pressureUnit = defaults.pressureUnit;
  }
  const std::string key = ini.ReadString(kSection, kQuantityKey, QuantityKey(defaults.other));
  const auto found = std::ranges::find(kQuantityKeys, key,
                                       &std::pair<std::string_view, StateQuantity>::first);
  settings.other = found != kQuantityKeys.end() ? found->second : defaults.other;
  settings.value = ini.ReadString(kSection, kValueKey, defaults.value);
  settings.unit = ini.ReadString(kSection, kUnitKey, DefaultUnit(settings.other));
  if (!Offers(settings.other, settings.unit)) settings.unit = DefaultUnit(settings.other);
  return settings;
}

void SaveWaterSteamSettings(const WaterSteamSettings& settings, const std::filesystem::path& file) {
  const SettingsSave save(file);
  TIniFile ini(file);
  ini.WriteString(kSection, kPressureKey, settings.pressure);
  ini.WriteString(kSection, kPressureUnitKey, settings.pressureUnit);
  ini.WriteString(kSection, kQuantityKey, QuantityKey(settings.other));
  ini.WriteString(kSection, kValueKey, settings.value);
  ini.WriteString(kSection, kUnitKey, settings.unit);
}

}  // namespace mirelt
