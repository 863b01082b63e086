#include "platform/durable_replace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <string>

#include "platform/file_descriptor.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

// The file a chain of symlinks ends at, which need not exist yet; nothing for a loop.
std::optional<fs::path> FinalTarget(fs::path file) {
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return std::nullopt;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return std::nullopt;
}

// An existing file's bits, or what a newly created file would get. Nothing for what the
// rename must not replace: a pipe, a socket, a device or a directory, a file that has no write
// bit at all (the rename would not respect that, not even for root), or a path that cannot be
// looked at. Only stat: opening a pipe could block.
std::optional<mode_t> ModeFor(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode) || (status.st_mode & 0222) == 0) return std::nullopt;
    return status.st_mode & 07777;
  }
  if (errno != ENOENT) return std::nullopt;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

fs::path DirectoryOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

constexpr std::string_view kRandom = ".XXXXXX";

// A template for mkostemp beside `file` that starts with the file's name (so that a leftover
// shows whose it is) and is never longer than the longest name the directory takes: any name
// that can be saved has a temporary name. The name is cut before a whole UTF-8 character.
std::string TemporaryTemplate(const fs::path& file, const fs::path& directory) {
  const long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  const std::size_t longest = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
  std::string name = file.filename().string();
  std::size_t cut = std::min(name.size(), longest > kRandom.size() ? longest - kRandom.size() : 0);
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  name.resize(cut);
  return (directory / (name + std::string(kRandom))).string();
}

// A name that mkostemp made from `templateName`: the six X replaced by letters and digits.
// Six lowercase letters or six digits are rather a copy the user named ("backup", "240115"),
// and stay: a leftover of that shape is rare and harmless, a lost copy is not.
bool IsTemporaryName(std::string_view name, std::string_view templateName) {
  const std::size_t fixed = templateName.size() - (kRandom.size() - 1);
  if (name.size() != templateName.size() ||
      name.substr(0, fixed) != templateName.substr(0, fixed)) {
    return false;
  }
  const std::string_view random = name.substr(fixed);
  const auto all = [random](auto is) { return std::all_of(random.begin(), random.end(), is); };
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto letterOrDigit = [&](char c) { return lower(c) || digit(c) || (c >= 'A' && c <= 'Z'); };
  return all(letterOrDigit) && !all(lower) && !all(digit);
}

bool WriteAll(int fd, std::string_view bytes, const FileWriteCalls& calls) {
  while (!bytes.empty()) {
    const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// So that the new name survives a power cut. A file system that cannot sync directories
// answers EINVAL; nothing more can be done there.
bool SyncDirectory(const fs::path& directory, const FileWriteCalls& calls) {
  const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return false;
  return calls.fsync(fd.get()) == 0 || errno == EINVAL;
}

}  // namespace

bool ReplaceFileContents(const fs::path& file, std::string_view bytes,
                         const FileWriteCalls& calls) {
  const auto target = FinalTarget(file);
  const auto mode = target ? ModeFor(*target) : std::nullopt;
  if (!mode) return false;
  const fs::path directory = DirectoryOf(*target);

  std::string temporary = TemporaryTemplate(*target, directory);
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd.valid()) return false;
  const bool complete = ::fchmod(fd.get(), *mode) == 0 &&
                        WriteAll(fd.get(), bytes, calls) && calls.fsync(fd.get()) == 0 &&
                        fd.Close() && calls.rename(temporary.c_str(), target->c_str()) == 0;
  if (!complete) {
    fd.Close();
    ::unlink(temporary.c_str());
    return false;
  }
  return SyncDirectory(directory, calls);
}

void RemoveLeftoverTemporaries(const fs::path& file) {
  const auto target = FinalTarget(file);
  if (!target) return;
  const fs::path directory = DirectoryOf(*target);
  const std::string templateName =
      fs::path(TemporaryTemplate(*target, directory)).filename().string();
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (IsTemporaryName(entry->path().filename().string(), templateName) &&
        entry->symlink_status(ignored).type() == fs::file_type::regular) {
      fs::remove(entry->path(), ignored);
    }
  }
}

}  // namespace mirelt
