#include "whole_table_reference.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <variant>

#include "calculation/calculation.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/number_texts.h"
#include "cli/refusal_hints.h"
#include "equations/equations.h"
#include "tables/characters.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

struct Table {
  std::vector<TableColumn> columns;
  Cells rows;
  std::vector<double> pressures;
  Cells values;  // the full-precision texts
  std::vector<std::string> leftOut;
};

Table WholeTable(const CliRequest& request) {
  GridOutcome grid = KnownValueTexts(request.values[0], request.values[1], request.values[2],
                                     request.decimalSeparator);
  if (grid.error) throw std::invalid_argument(*grid.error);
  const PropertyEntry& known = (*PropertyList)[request.known];
  const BorrowedProperties borrowed(request.known, request.unit);
  Table table;
  table.columns.push_back({known.Name, request.unit});
  for (const std::string& name : ResultNames(known.Name)) {
    for (const PropertyEntry& entry : ResultPropertyList()) {
      if (entry.Name == name) table.columns.push_back({name, entry.Object->OutUnit});
    }
  }
  for (std::string& value : grid.values) {
    CalcOutcome result = CalculateRows(request.known, known.Name, value, request.decimalSeparator);
    if (result.Error) {
      table.leftOut.push_back(std::move(value));
      continue;
    }
    table.pressures.push_back(result.Pressure);
    std::vector<std::string> row{value};
    std::vector<std::string> full{std::move(value)};
    for (const ResultRow& cell : result.Rows) row.push_back(cell.ValueText);
    for (const double v : result.Values) full.push_back(ShortestText(v, request.decimalSeparator));
    table.rows.push_back(std::move(row));
    table.values.push_back(std::move(full));
  }
  return table;
}

std::string Joined(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    line += fields[i];
  }
  return line;
}

std::string CsvField(const std::string& field, char separator, bool quoteAlways) {
  if (!quoteAlways &&
      field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
    return field;
  }
  std::string quoted = "\"";
  for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string Formatted(const Cells& cells, const CliRequest& request) {
  std::string text = request.byteOrderMark ? std::string(kUtf8ByteOrderMark) : "";
  if (request.format == OutputFormat::kTsv) {
    for (const auto& row : cells) text += Joined(row, '\t') + '\n';
    return text;
  }
  if (request.format == OutputFormat::kCsv) {
    const char separator = request.decimalSeparator == ',' ? ';' : ',';
    for (const auto& row : cells) {
      std::vector<std::string> fields;
      for (const std::string& cell : row) {
        fields.push_back(CsvField(cell, separator, request.decimalSeparator == ','));
      }
      text += Joined(fields, separator) + "\r\n";
    }
    return text;
  }
  std::vector<std::size_t> widths;
  for (const auto& row : cells) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], CharacterCount(row[i]));
  }
  for (const auto& row : cells) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) line += "  ";
      line += std::string(widths[i] - CharacterCount(row[i]), ' ') + row[i];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

// The objects as mirelt-cli sets them for the request.
void SetUp(const CliRequest& request) {
  const TPropertyList& properties = ResultPropertyList();
  for (std::size_t i = 0; i < properties.size(); ++i) {
    TSWProperty& property = *properties[i].Object;
    property.Show = request.shown[i];
    property.OutUnit = property.GetUnit(request.unitSystem + 1);
  }
  UnitSystem = request.unitSystem;
  (*PropertyList)[request.known].Object->InUnit = request.unit;
}

}  // namespace

WholeTableOutput WholeTableReference(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{"mirelt-cli"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  const CommandLine commandLine = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  const CliRequest& request = std::get<CliRequest>(commandLine);
  SetUp(request);
  const Table table = WholeTable(request);
  Cells cells(1);
  for (const TableColumn& column : table.columns) {
    cells.front().push_back(column.name + ", " + column.unit);
  }
  const Cells& rows = request.fullPrecision ? table.values : table.rows;
  cells.insert(cells.end(), rows.begin(), rows.end());
  if (!request.header) cells.erase(cells.begin());

  WholeTableOutput output;
  output.out = Formatted(cells, request);
  std::ostringstream err;
  for (const std::string& value : table.leftOut) {
    err << MessageLine(kOutOfRangeMessage, value + ": ");
  }
  const auto bounds = table.leftOut.empty()
                          ? std::nullopt
                          : ResultBounds(*(*PropertyList)[request.known].Object, request.unit);
  for (const std::string& value : table.leftOut) {
    const std::string hint =
        AcceptedRangeHint(bounds, request.unit, value, request.decimalSeparator);
    if (!hint.empty()) {
      err << hint;
      break;
    }
  }
  const auto beyond = std::ranges::find_if(table.pressures, BeyondRegions1And2);
  if (beyond != table.pressures.end()) {
    err << ExtrapolatedWarning(table.rows[beyond - table.pressures.begin()][0] + ": ",
                               request.decimalSeparator);
  }
  output.err = err.str();
  output.status = table.leftOut.empty() ? 0 : 1;
  return output;
}

}  // namespace mirelt
