#pragma once

// Replacing a file's content so that a full disk, a failed step or a power cut leaves either
// the whole old content or the whole new one, never a part.

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>

namespace mirelt {

// The system calls whose failure decides the outcome; tests replace them to make one fail.
struct FileWriteCalls {
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write = ::write;
  std::function<int(int fd)> fsync = ::fsync;
  std::function<int(const char* from, const char* to)> rename = std::rename;
};

// Writes `bytes` to a new file beside `file`, syncs it, renames it over `file` and syncs the
// directory. A symlink is followed, so the link stays and its target gets the content; an
// existing file keeps its permission bits; one without any write bit is refused, and so is
// anything that exists but is not a regular file (a pipe, a socket, a device, a directory),
// without being opened. Any name that fits the directory can be saved: the temporary name is
// never longer. False on any failure: before the rename `file` then keeps every byte it had
// and no temporary file is left; after it (the directory could not be synced) the new content
// is in place but may not survive a power cut.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes,
                         const FileWriteCalls& calls = {});

// Removes the temporary files that replacements of `file` killed before their end left beside
// its final target: regular files named exactly as ReplaceFileContents names them. Only for a
// caller that knows that no replacement of `file` is under way. What cannot be removed stays
// for the next time.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace mirelt
