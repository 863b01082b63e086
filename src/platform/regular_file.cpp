#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_descriptor.h"

namespace mirelt {

RegularFileRead ReadRegularFile(const std::filesystem::path& file, std::size_t max_bytes) {
  using State = RegularFileRead::State;
  RegularFileRead result;
  // Non-blocking, so that opening a pipe with no writer returns at once.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) {
    result.state = errno == ENOENT ? State::kMissing : State::kRefused;
    return result;
  }
  struct stat status {};
  result.state = State::kRefused;
  if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<unsigned long long>(status.st_size) > max_bytes) {
    return result;
  }
  // The size is only a guess: the file may grow while it is read.
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return result;
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.size() > max_bytes) return result;
  }
  result.state = State::kRead;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace mirelt
