#include "cli/run_isobar.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/command_output.h"
#include "cli/grid_refusal.h"
#include "cli/number_texts.h"
#include "cli/refusal_hints.h"
#include "isobars/isobars.h"

namespace mirelt {
namespace {

IsobarRequest IsobarRequestOf(const CliRequest& request) {
  IsobarRequest isobar;
  isobar.pressure = request.values[0];
  isobar.pressureUnit = request.pressureUnit;
  isobar.temperatureUnit = request.unit;
  isobar.from = request.values[1];
  isobar.to = request.values[2];
  isobar.step = request.values[3];
  isobar.decimalSeparator = request.decimalSeparator;
  isobar.unitSystem = request.unitSystem;
  isobar.columns.assign(request.pointRows.begin(), request.pointRows.end());
  return isobar;
}

// The rows with each value as the shortest text that reads back to it: the grid's
// temperatures stay as typed, as the known values of `table` do; Tₛ is computed.
void WriteFullPrecision(const IsobarOutcome& outcome, char decimalSeparator, Cells& rows) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::vector<double>& values = outcome.table.values[row];
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (!std::isnan(values[i])) rows[row][i + 1] = ShortestText(values[i], decimalSeparator);
    }
  }
  if (const auto& crossing = outcome.crossing) {
    for (const std::size_t row : {crossing->row, crossing->row + 1}) {
      rows[row][0] = ShortestText(crossing->temperature, decimalSeparator);
    }
  }
}

// The table's cells as the window has them, or with full-precision values; under the header
// row unless it is left out.
Cells IsobarCells(const IsobarOutcome& outcome, const CliRequest& request) {
  Cells cells = TableCells(outcome.table);
  Cells rows(cells.begin() + 1, cells.end());
  if (request.fullPrecision) WriteFullPrecision(outcome, request.decimalSeparator, rows);
  if (!request.header) return rows;
  rows.insert(rows.begin(), cells.front());
  return rows;
}

// Numbers to the right; the phase, a text, to the left.
std::vector<bool> AlignRight(const CliRequest& request) {
  std::vector<bool> right{true};
  for (const std::string_view key : request.pointRows) right.push_back(key != "phase");
  return right;
}

}  // namespace

int RunIsobar(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const IsobarOutcome outcome = BuildIsobarTable(IsobarRequestOf(request));
  const char separator = request.decimalSeparator;
  if (outcome.error && !outcome.pressureRefused) {
    return GridRefused(*outcome.error, std::span(request.values).subspan(1), separator, err);
  }
  if (outcome.error) {
    const bool notANumber = *outcome.error == kNotANumberMessage;
    return ValueRefused(*outcome.error,
                        notANumber ? SeparatorHint(request.values[0], separator) : "", err);
  }
  WriteCells(IsobarCells(outcome, request), request, AlignRight(request), out);
  const std::vector<std::string>& leftOut = outcome.table.leftOut;
  for (const std::string& value : leftOut) err << MessageLine(kOutOfRangeMessage, value + ": ");
  if (!leftOut.empty()) err << outcome.leftOutRange << "\n";
  if (outcome.firstTransportExtrapolated) {
    err << TransportExtrapolatedWarning(separator, *outcome.firstTransportExtrapolated + ": ");
  }
  return leftOut.empty() ? 0 : 1;
}

}  // namespace mirelt
