#include "platform/settings.h"

#include "platform/private_profile.h"
#include "platform/settings_save.h"

namespace mirelt {
namespace {

constexpr char kConfiguration[] = "Configuration";
constexpr char kProperties[] = "Properties";
constexpr char kHelpFileWritten[] = "Mirelt.hlp";

}  // namespace

TSettings ReadSettings(const std::filesystem::path& file) {
  const TIniFile ini(file);
  const TSettings defaults;
  TSettings settings;
  settings.HelpFile = ini.ReadString(kConfiguration, "HelpFile", defaults.HelpFile);
  settings.Sound = ini.ReadBool(kConfiguration, "Sound", defaults.Sound);
  settings.Hints = ini.ReadBool(kConfiguration, "Hints", defaults.Hints);
  settings.Properties = ini.ReadBool(kConfiguration, "Properties", defaults.Properties);
  settings.Units = ini.ReadInteger(kConfiguration, "Units", defaults.Units);
  // The rest of the program knows only these two unit systems.
  if (settings.Units != 0 && settings.Units != 1) settings.Units = 0;
  for (const auto& [key, field] : kShowKeys) {
    settings.*field = ini.ReadBool(kProperties, key, defaults.*field);
  }
  return settings;
}

void SaveSettings(const TSettings& settings, const std::filesystem::path& file) {
  // One save at a time, so that the file never holds some keys of one window and some of
  // another.
  const SettingsSave save(file);
  TIniFile ini(file);
  ini.WriteString(kConfiguration, "HelpFile", kHelpFileWritten);
  ini.WriteBool(kConfiguration, "Sound", settings.Sound);
  ini.WriteBool(kConfiguration, "Properties", settings.Properties);
  ini.WriteInteger(kConfiguration, "Units", settings.Units);
  ini.WriteBool(kConfiguration, "Hints", settings.Hints);
  for (const auto& [key, field] : kShowKeys) {
    ini.WriteBool(kProperties, key, settings.*field);
  }
}

}  // namespace mirelt
