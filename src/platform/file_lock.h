#pragma once

// An exclusive lock (flock) on a file of its own, so that the processes and threads that take
// it in turn never do their work at the same time. The system releases it when its holder
// ends, even a killed one.

#include <chrono>
#include <filesystem>

#include "platform/file_descriptor.h"

namespace mirelt {

class ExclusiveFileLock {
 public:
  // Creates `file` (readable by the user only) when it is missing and waits at most
  // `patience` for the lock. Anything at `file` other than a regular file is never locked.
  ExclusiveFileLock(const std::filesystem::path& file, std::chrono::milliseconds patience);

  bool locked() const { return locked_; }

 private:
  FileDescriptor fd_;  // closing it releases the lock
  bool locked_ = false;
};

}  // namespace mirelt
