// The INI text rules on any text. The input is "section NUL key NUL value NUL text"; names
// and value are held to what the program writes (letters, digits, '.', '_'). The key is
// written, then read back, and everything else must keep its bytes.

#include <algorithm>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "platform/ini_text.h"

namespace {

bool IsPlainName(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_';
  });
}

// Takes the text up to the next NUL off the front of `input`.
std::string_view TakeField(std::string_view& input) {
  const auto end = std::min(input.find('\0'), input.size());
  const std::string_view field = input.substr(0, end);
  input.remove_prefix(std::min(end + 1, input.size()));
  return field;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// CR LF, a lone CR and a lone LF each end one line.
std::size_t CountLineEnds(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++count;
    }
  }
  return count;
}

bool StartsWithByteOrderMark(std::string_view text) { return text.starts_with("\xEF\xBB\xBF"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  std::string_view input = AsText(data, size);
  const std::string_view section = TakeField(input);
  const std::string_view key = TakeField(input);
  const std::string_view value = TakeField(input);
  const std::string_view text = input;
  if (section.empty() || key.empty() || !IsPlainName(section) || !IsPlainName(key) ||
      !IsPlainName(value)) {
    return 0;
  }

  FindIniValue(text, section, key);
  const std::string written = SetIniValue(text, section, key, value);
  FUZZ_CHECK(FindIniValue(written, section, key) == std::string(value));
  FUZZ_CHECK(StartsWithByteOrderMark(written) == StartsWithByteOrderMark(text));
  // A byte-order mark in front changes nothing but itself. Only one is skipped: a second one
  // is text.
  const std::string_view unmarked = text.substr(std::min<std::size_t>(3, text.size()));
  if (StartsWithByteOrderMark(text) && !StartsWithByteOrderMark(unmarked)) {
    FUZZ_CHECK(FindIniValue(text, section, key) == FindIniValue(unmarked, section, key));
    FUZZ_CHECK(written ==
               std::string(text.substr(0, 3)) + SetIniValue(unmarked, section, key, value));
  }
  // A second save of the same value changes nothing.
  FUZZ_CHECK(SetIniValue(written, section, key, value) == written);

  // The change is one place: either text inserted there, or part of one line replaced.
  const auto mismatch = std::ranges::mismatch(text, written);
  const std::size_t prefix = static_cast<std::size_t>(mismatch.in1 - text.begin());
  std::size_t suffix = 0;
  while (suffix < text.size() - prefix && suffix < written.size() - prefix &&
         text[text.size() - 1 - suffix] == written[written.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::string_view removed = text.substr(prefix, text.size() - prefix - suffix);
  const std::string_view inserted =
      std::string_view(written).substr(prefix, written.size() - prefix - suffix);
  FUZZ_CHECK(std::ranges::none_of(removed, IsLineEnd));
  // No line end of the old text joins with a new one, nor is split by one.
  FUZZ_CHECK(CountLineEnds(written) ==
             CountLineEnds(text) + CountLineEnds(inserted) - CountLineEnds(removed));
  return 0;
}
