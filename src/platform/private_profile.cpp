#include "platform/private_profile.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/durable_replace.h"
#include "platform/ini_integer.h"
#include "platform/ini_text.h"
#include "platform/regular_file.h"

namespace mirelt {
namespace {

constexpr std::size_t kMaxTextLength = 2047;
// Far more than any settings file holds; a larger one is not a settings file.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// Nothing when the file is missing, cannot be read or is not a settings file at all.
std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  auto read = ReadRegularFile(file, kMaxFileBytes);
  if (read.state != RegularFileRead::State::kRead) return std::nullopt;
  return std::move(read.bytes);
}

// The text that a write starts from: empty for a new file. A file that exists but cannot be
// read as a settings file is not to be replaced.
std::optional<std::string> TextToUpdate(const std::filesystem::path& file) {
  auto read = ReadRegularFile(file, kMaxFileBytes);
  using State = RegularFileRead::State;
  if (read.state == State::kMissing) return std::string();
  if (read.state == State::kRefused) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace

EIniFileException::EIniFileException(const std::filesystem::path& file)
    : std::runtime_error("Не удалось записать файл " + file.string()) {}

TIniFile::TIniFile(std::filesystem::path file) : file_(std::move(file)) {}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view default_value) const {
  const auto text = ReadBytes(file_);
  const auto value = text ? FindIniValue(*text, section, key) : std::nullopt;
  if (!value) return std::string(default_value);
  return value->substr(0, kMaxTextLength);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int default_value) const {
  // An empty text never parses, so a missing key falls through to the default.
  return ParseIniInteger(ReadString(section, key, "")).value_or(default_value);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool default_value) const {
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const auto text = TextToUpdate(file_);
  if (!text || !ReplaceFileContents(file_, SetIniValue(*text, section, key, value))) {
    throw EIniFileException(file_);
  }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace mirelt
