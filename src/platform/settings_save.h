#pragma once

// What every save into the settings file holds while it writes its keys.

#include <filesystem>

#include "platform/file_lock.h"

namespace mirelt {

// The lock file "<file>.lock", held from construction to destruction, so that saves of any
// window in any instance never interleave. Creates the file's directory if needed and, under
// the lock, removes the temporary files that killed saves left. Throws EIniFileException when
// the lock is not free within a second.
class SettingsSave {
 public:
  explicit SettingsSave(const std::filesystem::path& file);

 private:
  ExclusiveFileLock lock_;
};

}  // namespace mirelt
