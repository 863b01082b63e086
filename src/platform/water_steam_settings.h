#pragma once

// The inputs of the window "Вода и перегретый пар" as the settings file holds them, in a
// section of their own, "WaterSteam", beside those of the main window.

#include <filesystem>
#include <string>

#include "properties/properties.h"
#include "state_rows/state_rows.h"

namespace mirelt {

// The texts as typed, with the decimal separator of the locale they were typed in. The
// defaults, 1 МПа and 300 °С, are superheated steam.
struct WaterSteamSettings {
  std::string pressure = "1";
  std::string pressureUnit{kUnitMPa};
  StateQuantity other = StateQuantity::kTemperature;
  std::string value = "300";
  std::string unit{kUnitCelsius};

  bool operator==(const WaterSteamSettings&) const = default;
};

// Each key falls back to its default on its own; a missing file or section gives all
// defaults. A unit that its quantity does not offer reads as that quantity's default unit
// (°С for the temperature, else the first one), a quantity other than "T", "h" or "s" as the
// temperature. Never fails.
WaterSteamSettings ReadWaterSteamSettings(const std::filesystem::path& file);

// Writes every key under the lock of SaveSettings, leaving the rest of the file as it is.
// Throws EIniFileException when the lock is not free within a second, and at the first write
// that fails; the keys before it stay written.
void SaveWaterSteamSettings(const WaterSteamSettings& settings, const std::filesystem::path& file);

}  // namespace mirelt
