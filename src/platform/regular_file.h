#pragma once

// Reading a small file that the user may have replaced by anything: a pipe, a device, a link
// to either, or a huge file. Such things are refused without blocking and without reading them.

#include <cstddef>
#include <filesystem>
#include <string>

namespace mirelt {

struct RegularFileRead {
  enum class State { kMissing, kRefused, kRead };
  State state = State::kMissing;
  std::string bytes;                   // when read
};

// A regular file (a symlink is followed) of at most `max_bytes`, read whole. A missing file or
// a dangling link is kMissing; anything else that cannot be read in full is kRefused.
RegularFileRead ReadRegularFile(const std::filesystem::path& file, std::size_t max_bytes);

}  // namespace mirelt
