#include "platform/settings_save.h"

#include <chrono>
#include <system_error>

#include "platform/durable_replace.h"
#include "platform/private_profile.h"

namespace mirelt {
namespace {

// A save takes a fraction of a second; rather than wait longer for another one, say so.
constexpr std::chrono::seconds kLockPatience{1};

std::filesystem::path LockFileFor(std::filesystem::path file) { return file.concat(".lock"); }

// A fresh machine may lack the directory; if it cannot be made, the first write reports it.
const std::filesystem::path& WithDirectory(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return file;
}

}  // namespace

SettingsSave::SettingsSave(const std::filesystem::path& file)
    : lock_(LockFileFor(WithDirectory(file)), kLockPatience) {
  if (!lock_.locked()) throw EIniFileException(file);
  // Under the lock no other save is writing a temporary file: any there is a killed save's.
  RemoveLeftoverTemporaries(file);
}

}  // namespace mirelt
