#include "platform/private_profile.h"

#include <QFile>
#include <QSaveFile>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/ini_integer.h"
#include "platform/ini_text.h"

namespace mirelt {
namespace {

constexpr std::size_t kMaxTextLength = 2047;

QString QtName(const std::filesystem::path& file) { return QFile::decodeName(file.c_str()); }

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  QFile in(QtName(file));
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) return std::nullopt;
  return bytes.toStdString();
}

// The text that a write starts from: empty for a new file. A file that exists but cannot be
// read, or has no write bit (which the rename would not respect), is not to be replaced.
std::optional<std::string> TextToUpdate(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) return std::string();
  using std::filesystem::perms;
  const perms write_bits = perms::owner_write | perms::group_write | perms::others_write;
  if (error || (status.permissions() & write_bits) == perms::none) return std::nullopt;
  return ReadBytes(file);
}

// QSaveFile writes a temporary file beside the target and renames it over the target: it keeps
// the permission bits, writes through symlinks and removes the temporary file on failure.
bool ReplaceBytes(const std::filesystem::path& file, const std::string& bytes) {
  QSaveFile out(QtName(file));
  return out.open(QIODevice::WriteOnly) &&
         out.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size()) &&
         out.commit();
}

}  // namespace

EIniFileException::EIniFileException(const std::filesystem::path& file)
    : std::runtime_error("Unable to write to " + file.string()) {}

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
  if (!text || !ReplaceBytes(file_, SetIniValue(*text, section, key, value))) {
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
