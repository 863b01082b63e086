#pragma once

// The user's settings as the settings file holds them: section "Configuration" for the
// window-wide ones, section "Properties" for which properties are shown.

#include <array>
#include <filesystem>
#include <string>

namespace mirelt {

// Each field carries the default that applies when its key cannot be read.
struct TSettings {
  std::string HelpFile;
  bool Sound = true;
  bool Hints = true;
  bool Properties = true;  // true: all properties are shown; false: the chosen ones
  int Units = 0;           // 0 SI, 1 technical
  bool Pressure = true, Temperature = true, EntpBW = true, EntpSS = true, EntrpBW = true,
       EntrpSS = true, VolumeBW = true, VolumeSS = true, HeatSat = true;
  // The properties computed for the results only; files written before them lack the keys.
  bool WeightBW = false, WeightSS = false, CondBW = false, CondSS = false, ViscBW = false,
       ViscSS = false, HeatCapBW = false, HeatCapPSS = false, HeatCapVSS = false,
       Tension = false;

  bool operator==(const TSettings&) const = default;
};

// The keys of section "Properties" with the fields they fill, in the order of the result
// rows: the property list, then the properties computed for the results only.
struct ShowKey {
  const char* key;
  bool TSettings::*field;
};
inline constexpr std::array<ShowKey, 19> kShowKeys{{
    {"Pressure", &TSettings::Pressure},
    {"Temperature", &TSettings::Temperature},
    {"EntpBW", &TSettings::EntpBW},
    {"EntpSS", &TSettings::EntpSS},
    {"EntrpBW", &TSettings::EntrpBW},
    {"EntrpSS", &TSettings::EntrpSS},
    {"VolumeBW", &TSettings::VolumeBW},
    {"VolumeSS", &TSettings::VolumeSS},
    {"HeatSat", &TSettings::HeatSat},
    {"WeightBW", &TSettings::WeightBW},
    {"WeightSS", &TSettings::WeightSS},
    {"CondBW", &TSettings::CondBW},
    {"CondSS", &TSettings::CondSS},
    {"ViscBW", &TSettings::ViscBW},
    {"ViscSS", &TSettings::ViscSS},
    {"HeatCapBW", &TSettings::HeatCapBW},
    {"HeatCapPSS", &TSettings::HeatCapPSS},
    {"HeatCapVSS", &TSettings::HeatCapVSS},
    {"Tension", &TSettings::Tension},
}};

// Each key falls back to its default on its own; a missing file gives all defaults. "Units"
// other than 0 or 1 reads as 0. Never fails.
TSettings ReadSettings(const std::filesystem::path& file);

// Writes every key with its own file operation, creating the file's directory if needed.
// "HelpFile" is always written as "Mirelt.hlp". The whole save holds the lock file
// "<file>.lock", so that saves never interleave, and first removes the temporary files that
// killed saves left. Throws EIniFileException when the lock is not free within a second, and
// at the first write that fails; the keys before it stay written.
void SaveSettings(const TSettings& settings, const std::filesystem::path& file);

}  // namespace mirelt
