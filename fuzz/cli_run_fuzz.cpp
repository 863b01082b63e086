// mirelt-cli on any command line: the input is its arguments, each ended by NUL (the last may
// go without). The run writes into strings. Whatever the arguments, it ends with status 0, 1
// or 2; it writes nothing on standard output when it refuses the command line or the table
// (2); it says why on standard error whenever it does not succeed; what it echoes there keeps
// no control character or broken UTF-8; and it writes no more than the widest table.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_checks.h"
#include "cli/cli.h"
#include "fuzz_check.h"
#include "split_input.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

// A table row of nineteen columns, each as wide as its header (about 1 000 bytes in all), is
// far shorter.
constexpr std::size_t kLongestLine = 2048;
// Besides the rows of a table and the values it leaves out: its header, a warning, the usage.
constexpr std::size_t kMostOtherLines = 64;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// Well-formed UTF-8 without control characters, decoded here apart from the program's own
// escaping so that one cannot hide a fault of the other.
bool IsPrintable(std::string_view line) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // by sequence length
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC0 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 0;
    if (length == 0 || i + length > line.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(line[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
    i += length;
  }
  return true;
}

}  // namespace
}  // namespace mirelt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  PropertyObjects();
  std::vector<std::string> words{"mirelt-cli"};
  std::vector<std::string_view> arguments = Split(AsText(data, size), '\0');
  if (arguments.back().empty()) arguments.pop_back();
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);

  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine(static_cast<int>(words.size()), argv.data(), out, err);
  FUZZ_CHECK(status == 0 || status == 1 || status == 2);
  FUZZ_CHECK(status != 2 || out.view().empty());
  FUZZ_CHECK(status == 0 || !err.view().empty());

  const std::vector<std::string_view> outLines = Lines(out.view());
  const std::vector<std::string_view> errLines = Lines(err.view());
  FUZZ_CHECK(outLines.size() + errLines.size() <= kMaxTableRows + kMostOtherLines);
  // An echoed argument takes at most four bytes for each of its own.
  for (const auto lines : {&outLines, &errLines}) {
    for (const std::string_view line : *lines) FUZZ_CHECK(line.size() <= kLongestLine + 4 * size);
  }
  for (const std::string_view line : errLines) FUZZ_CHECK(IsPrintable(line));
  return 0;
}
