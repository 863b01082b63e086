#pragma once

// The INI file object of the old platform, with the Windows private-profile rules: names match
// without regard to ASCII case, a changed key stays where it stands, a new key goes to the end
// of its section and a new section to the end of the file, and all other lines keep their
// bytes. Nothing is cached: every read and every write opens and closes the file. Only a
// regular file (or a symlink to one) of at most 1 MiB is a settings file: anything else reads
// as missing and is never written over.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mirelt {

// Its message, the file that could not be written, is shown to the user as it is.
class EIniFileException : public std::runtime_error {
 public:
  explicit EIniFileException(const std::filesystem::path& file);
};

class TIniFile {
 public:
  explicit TIniFile(std::filesystem::path file);

  // A missing file, section or key gives `default_value`. Text is cut at 2047 bytes.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  // Decimal, or hexadecimal after "0x", "0X" or "$"; any other text gives `default_value`.
  int ReadInteger(std::string_view section, std::string_view key, int default_value) const;
  // Any integer other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool default_value) const;

  // Each write replaces the whole file at once, only after the new content is on the disk, so
  // a failed one leaves it as it was. A file without any write permission bit is refused, even
  // to root. Throws EIniFileException.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  std::filesystem::path file_;
};

}  // namespace mirelt
