// The table texts on any cells. After a first byte that picks the decimal separator and the
// columns aligned to the right, the input is rows cut by RS (0x1E), each cut into cells by
// US (0x1F). The CSV reads back to the same cells, every field quoted with the decimal comma;
// the tab-separated and the aligned text have a line per row wherever no cell holds a line
// end.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "split_input.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// An RFC 4180 reader that accepts nothing else: every record ends with CR LF, a quoted
// field holds its quotes doubled and is followed by the separator or the record's end.
class CsvReader {
 public:
  CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

  std::optional<Cells> Records() {
    Cells records;
    while (!text_.empty()) {
      std::vector<std::string> record;
      do {
        const auto field = Field();
        if (!field) return std::nullopt;
        record.push_back(*field);
      } while (Take(separator_));
      if (!Take('\r') || !Take('\n')) return std::nullopt;
      records.push_back(std::move(record));
    }
    return records;
  }

  // Whether every field read so far was quoted.
  bool AllQuoted() const { return allQuoted_; }

 private:
  bool Take(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }

  std::optional<std::string> Field() {
    if (!Take('"')) {
      allQuoted_ = false;
      const auto end =
          std::min(text_.find_first_of(std::string{separator_, '"', '\r', '\n'}), text_.size());
      std::string field(text_.substr(0, end));
      text_.remove_prefix(end);
      return field;
    }
    std::string field;
    while (true) {
      const auto quote = text_.find('"');
      if (quote == std::string_view::npos) return std::nullopt;
      field += text_.substr(0, quote);
      text_.remove_prefix(quote + 1);
      if (!Take('"')) return field;
      field += '"';
    }
  }

  std::string_view text_;
  char separator_;
  bool allQuoted_ = true;
};

bool HoldsLineEnd(const Cells& cells) {
  return std::ranges::any_of(cells, [](const auto& row) {
    return std::ranges::any_of(
        row, [](const std::string& cell) { return cell.find('\n') != std::string::npos; });
  });
}

std::vector<std::string_view> Lines(std::string_view text) {
  FUZZ_CHECK(text.empty() || text.back() == '\n');
  auto lines = Split(text, '\n');
  lines.pop_back();  // after the last line end
  return lines;
}

}  // namespace
}  // namespace mirelt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  if (size == 0) return 0;
  const char decimalSeparator = data[0] & 1 ? ',' : '.';
  std::vector<bool> alignRight;
  for (int bit = 1; bit < 8; ++bit) alignRight.push_back((data[0] >> bit & 1) != 0);
  Cells cells;
  for (const std::string_view row : Split(AsText(data + 1, size - 1), '\x1e')) {
    cells.emplace_back();
    for (const std::string_view cell : Split(row, '\x1f')) cells.back().emplace_back(cell);
  }

  const std::string csv = CommaSeparated(cells, decimalSeparator);
  CsvReader reader(csv, CsvSeparator(decimalSeparator));
  const auto read = reader.Records();
  FUZZ_CHECK(read.has_value());
  FUZZ_CHECK(*read == cells);
  FUZZ_CHECK(decimalSeparator == '.' || reader.AllQuoted());

  const std::string tabSeparated = TabSeparated(cells);
  const std::string aligned = AlignedColumns(cells, alignRight);
  if (HoldsLineEnd(cells)) return 0;
  const auto tabLines = Lines(tabSeparated);
  FUZZ_CHECK(tabLines.size() == cells.size());
  const auto alignedLines = Lines(aligned);
  FUZZ_CHECK(alignedLines.size() == cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    FUZZ_CHECK(alignedLines[i].empty() || alignedLines[i].back() != ' ');
    const bool holdsTab = std::ranges::any_of(
        cells[i], [](const std::string& cell) { return cell.find('\t') != std::string::npos; });
    if (!holdsTab) {
      FUZZ_CHECK(Split(tabLines[i], '\t') ==
                 std::vector<std::string_view>(cells[i].begin(), cells[i].end()));
    }
  }
  return 0;
}
