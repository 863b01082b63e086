#include "platform/settings.h"

#include <chrono>
#include <system_error>

#include "platform/durable_replace.h"
#include "platform/file_lock.h"
#include "platform/private_profile.h"

namespace mirelt {
namespace {

constexpr char kConfiguration[] = "Configuration";
constexpr char kProperties[] = "Properties";
constexpr char kHelpFileWritten[] = "Mirelt.hlp";
// A save takes a fraction of a second; rather than wait longer for another one, say so.
constexpr std::chrono::seconds kLockPatience{1};

std::filesystem::path LockFileFor(std::filesystem::path file) { return file.concat(".lock"); }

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
  // A fresh machine may lack the directory; if it cannot be made, the first write reports it.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);

  // One save at a time in any window of any instance, so that the file never holds some keys
  // of one window and some of another.
  const ExclusiveFileLock lock(LockFileFor(file), kLockPatience);
  if (!lock.locked()) throw EIniFileException(file);
  // Under the lock no other save is writing a temporary file: any there is a killed save's.
  RemoveLeftoverTemporaries(file);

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
