#pragma once

// Saturation tables: the calculation of the main window, repeated over a range of known
// values, and the texts that carry a table or a result into other programs. No toolkit.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation.h"

namespace mirelt {

inline constexpr int kMaxTableRows = 10000;
// A field longer than this is refused before it is read; the window's fields take no more.
inline constexpr int kMaxFieldLength = 64;
// Every value text of a table has at most this many digits (the leading 0 of a value below 1
// counts): any decimal of 15 significant digits reads back from a double, so two known
// values never become one number.
inline constexpr int kMaxValueDigits = 15;

inline constexpr std::string_view kNoFromMessage = "Не задано начальное значение";
inline constexpr std::string_view kNoToMessage = "Не задано конечное значение";
inline constexpr std::string_view kNoStepMessage = "Не задан шаг";
inline constexpr std::string_view kFromNotANumberMessage = "Начальное значение не число";
inline constexpr std::string_view kToNotANumberMessage = "Конечное значение не число";
inline constexpr std::string_view kStepNotANumberMessage = "Шаг не число";
inline constexpr std::string_view kStepNotPositiveMessage = "Шаг должен быть больше нуля";
inline constexpr std::string_view kFromAboveToMessage = "Начальное значение больше конечного";
inline constexpr std::string_view kTooManyRowsMessage =
    "В таблице больше 10 000 строк: увеличьте шаг или сузьте диапазон";
inline constexpr std::string_view kFromTooLongMessage = "Начальное значение длиннее 64 символов";
inline constexpr std::string_view kToTooLongMessage = "Конечное значение длиннее 64 символов";
inline constexpr std::string_view kStepTooLongMessage = "Шаг длиннее 64 символов";
inline constexpr std::string_view kTooManyDigitsMessage =
    "В значениях таблицы больше 15 цифр: уменьшите число знаков после запятой";

// The known values of a table, FROM + i·STEP while they do not pass TO, computed exactly in
// decimal and written with as many decimals as the most precise of the three texts.
struct GridOutcome {
  std::optional<std::string> error;  // one of the messages above
  std::vector<std::string> values;
};
GridOutcome KnownValueTexts(std::string_view from, std::string_view to, std::string_view step,
                            char decimalSeparator);

struct TableRequest {
  int knownIndex = 0;  // in PropertyList
  std::string inUnit;  // of the known values
  std::string from;
  std::string to;
  std::string step;
  char decimalSeparator = ',';
};

struct TableColumn {
  std::string name;
  std::string unit;
};

// A column's header cell: "name, unit", or the name alone for a column without a unit.
std::string ColumnHeading(const TableColumn& column);

struct SaturationTable {
  // The known property, then every shown property but the known one, in table order.
  std::vector<TableColumn> columns;
  // Per known value in range: its text, then the shown properties' texts, exactly as the
  // main window writes them for that text.
  std::vector<std::vector<std::string>> rows;
  std::vector<double> pressures;  // the saturation pressure of each row, MPa
  // Per row: the shown properties' values before they are written, in their OutUnit.
  std::vector<std::vector<double>> values;
  // Per row: whether each shown property's value is an extrapolation (CalcOutcome).
  std::vector<std::vector<bool>> extrapolated;
  // The known values out of the accepted range, left out of `rows`, in order.
  std::vector<std::string> leftOut;
};

struct TableOutcome {
  std::optional<std::string> error;  // a refused request: no row was computed
  SaturationTable table;
};

// The rows of a table one known value at a time, for a writer that keeps none of them. Borrows
// the objects (BorrowedProperties) for as long as it lives.
class SaturationRows {
 public:
  // Reads the grid of known values and the columns with the objects' current Show and OutUnit.
  explicit SaturationRows(const TableRequest& request);

  // A refused request: then there are no rows.
  const std::optional<std::string>& Error() const { return grid_.error; }
  const std::vector<TableColumn>& Columns() const { return columns_; }
  // The known values, in range or not.
  const std::vector<std::string>& KnownTexts() const { return grid_.values; }
  // The saturation pressure (MPa) of the known value `row`, and in `values` the shown
  // properties' values in their OutUnit, one per column after the first (`values` holds as
  // many); nothing for a value out of range.
  std::optional<double> Compute(std::size_t row, std::span<double> values) const;
  // The value of the column after the first numbered `index` (from 0) as the main window
  // writes it.
  std::string ValueText(std::size_t index, double value) const;
  // Whether that column's value at `pressure` is an extrapolation (CalcOutcome).
  bool Extrapolated(std::size_t index, double pressure) const;

 private:
  TableRequest request_;
  BorrowedProperties borrowed_;  // gives the objects back when the rows are done
  GridOutcome grid_;
  std::vector<TableColumn> columns_;
  std::vector<TSWProperty*> shown_;  // the objects of the columns after the first
};

// Computes a table with the objects' current Show and OutUnit. The objects' InUnit, Value
// and ErrorMsg are as they were afterwards, so a window beside it sees no change.
TableOutcome BuildSaturationTable(const TableRequest& request);

// Cells of text for other programs: a header cell (ColumnHeading) per column, then the rows.
std::vector<std::vector<std::string>> TableCells(const SaturationTable& table);
// The known property with the typed value and its unit, then the result rows.
std::vector<std::vector<std::string>> ResultCells(const std::string& knownName,
                                                  const std::string& valueText,
                                                  const std::string& unit,
                                                  const std::vector<ResultRow>& rows);

// Put before a CSV file so that a spreadsheet reads it as UTF-8, not in its ANSI code page.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Tab-separated lines, each ended by LF.
std::string TabSeparated(const std::vector<std::vector<std::string>>& cells);
// One line of TabSeparated, appended to `text`.
void AppendTabSeparatedLine(std::string& text, std::span<const std::string_view> fields);
// The field separator of a CSV with this decimal separator: ';' with the decimal comma.
char CsvSeparator(char decimalSeparator);
// CSV after RFC 4180 for a spreadsheet that reads numbers with `decimalSeparator`: quotes
// doubled, lines ended by CR LF. With the decimal point, fields are separated by ',' and only
// those with a comma, a quote or a line end are quoted. With the decimal comma, fields are
// separated by ';' and every one is quoted, so that a reader splitting at commas as well
// (LibreOffice's default) keeps each number whole.
std::string CommaSeparated(const std::vector<std::vector<std::string>>& cells,
                           char decimalSeparator);
// One line of CommaSeparated, appended to `text`.
void AppendCommaSeparatedLine(std::string& text, std::span<const std::string_view> fields,
                              char decimalSeparator);
// Columns padded to their widths in characters, two blanks between them, each to the left or
// (where `alignRight` says so) to the right; lines ended by LF, without trailing blanks.
std::string AlignedColumns(const std::vector<std::vector<std::string>>& cells,
                           const std::vector<bool>& alignRight);
// Column widths of AlignedColumns: each at least as wide as its field of `fields`.
void WidenColumns(std::vector<std::size_t>& widths, std::span<const std::string_view> fields);
// One line of AlignedColumns with the widths of all its lines, appended to `text`.
void AppendAlignedLine(std::string& text, std::span<const std::string_view> fields,
                       std::span<const std::size_t> widths, const std::vector<bool>& alignRight);

}  // namespace mirelt
