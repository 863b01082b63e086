// The CSV files opened in a real spreadsheet: LibreOffice Calc, headless, with the settings its
// text-import dialog starts with (separators tab, comma and semicolon; the language of the
// user's locale), saved as a flat OpenDocument file whose cells say whether they hold numbers.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/property_objects_fixture.h"
#include "support/table_case.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindOnPath(const std::vector<std::string>& names) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    for (const std::string& name : names) {
      const fs::path candidate = fs::path(folder) / name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  }
  return std::nullopt;
}

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Cell {
  std::string type;   // office:value-type: "float", "string"…
  std::string value;  // office:value of a number, the paragraph's text of a string
};

// The rows of the first sheet of a flat OpenDocument spreadsheet, empty cells left out.
std::vector<std::vector<Cell>> SheetRows(const std::string& document) {
  const std::regex row("<table:table-row[^>]*>([\\s\\S]*?)</table:table-row>");
  const std::regex cell(
      "<table:table-cell office:value-type=\"(\\w+)\"(?: office:value=\"([^\"]*)\")?[^>]*>"
      "(?:\\s*<text:p>([^<]*)</text:p>)?");
  std::vector<std::vector<Cell>> rows;
  for (std::sregex_iterator r(document.begin(), document.end(), row), end; r != end; ++r) {
    const std::string cells = (*r)[1];
    rows.emplace_back();
    for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) {
      rows.back().push_back({(*c)[1], (*c)[2].matched ? (*c)[2].str() : (*c)[3].str()});
    }
  }
  return rows;
}

double Number(std::string text) {
  std::ranges::replace(text, ',', '.');
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

struct ImportCase : TableCase {
  char decimalSeparator;
  bool byteOrderMark;  // as "CSV для Excel" writes it
  const char* locale;  // of a user whose decimal separator it is
};

class SpreadsheetImportTest : public PropertyObjectsFixture,
                              public testing::WithParamInterface<ImportCase> {};

// Every field lands in a cell of its own: the header as text, each value as the number it
// writes, as many cells in each row as the table has columns.
TEST_P(SpreadsheetImportTest, OpensWithTheDialogsDefaults) {
  const std::optional<fs::path> office = FindOnPath({"soffice", "libreoffice"});
  if (!office) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  const ImportCase& kind = GetParam();
  SetAsTheWindowStarts();
  const std::string half = std::string("0") + kind.decimalSeparator + "5";
  const TableOutcome outcome =
      BuildSaturationTable({kPressure, "МПа", half, "2", half, kind.decimalSeparator});
  ASSERT_FALSE(outcome.error);
  const auto cells = TableCells(outcome.table);

  const fs::path dir = fs::temp_directory_path() /
                       ("mirelt-import-" + std::string(kind.name) + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    std::ofstream csv(dir / "table.csv", std::ios::binary);
    if (kind.byteOrderMark) csv << kUtf8ByteOrderMark;
    csv << CommaSeparated(cells, kind.decimalSeparator);
  }
  // A profile of its own, so that neither a running LibreOffice nor the user's is touched.
  const std::string command = "cd '" + dir.string() + "' && env LC_ALL=" + kind.locale +
                              " LANG=" + kind.locale + " '" + office->string() +
                              "' -env:UserInstallation=file://" + (dir / "profile").string() +
                              " --headless --infilter='Text - txt - csv (StarCalc):9/44/59,34,76,1'"
                              " --convert-to fods --outdir out table.csv > log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadWhole(dir / "log");
  const auto rows = SheetRows(ReadWhole(dir / "out" / "table.fods"));
  fs::remove_all(dir);

  ASSERT_EQ(rows.size(), cells.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    ASSERT_EQ(rows[r].size(), cells[r].size());
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      if (r == 0) {
        EXPECT_EQ(rows[r][c].type, "string");
        EXPECT_EQ(rows[r][c].value, cells[r][c]);
      } else {
        EXPECT_EQ(rows[r][c].type, "float") << cells[r][c];
        EXPECT_DOUBLE_EQ(Number(rows[r][c].value), Number(cells[r][c])) << cells[r][c];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CsvKinds, SpreadsheetImportTest,
                         testing::Values(ImportCase{{"DecimalPoint"}, '.', false, "en_US.UTF-8"},
                                         ImportCase{{"DecimalComma"}, ',', false, "ru_RU.UTF-8"},
                                         ImportCase{
                                             {"DecimalCommaForExcel"}, ',', true, "ru_RU.UTF-8"}),
                         CaseName());

}  // namespace
}  // namespace mirelt
