#include "cli/run.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/cli_texts.h"
#include "equations/equations.h"
#include "tables/tables.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// The objects set as the main window would hold them for this request.
void SetUpProperties(const CliRequest& request) {
  const TPropertyList& properties = ResultPropertyList();
  for (std::size_t i = 0; i < properties.size(); ++i) {
    TSWProperty& property = *properties[i].Object;
    property.Show = request.shown[i];
    property.OutUnit = property.GetUnit(request.unitSystem + 1);
  }
  UnitSystem = request.unitSystem;
  (*PropertyList)[request.known].Object->InUnit = request.unit;
}

std::string Formatted(const Cells& cells, const CliRequest& request,
                      const std::vector<bool>& alignRight) {
  switch (request.format) {
    case OutputFormat::kCsv:
      return CommaSeparated(cells, request.decimalSeparator == ',' ? ';' : ',');
    case OutputFormat::kTsv:
      return TabSeparated(cells);
    case OutputFormat::kText:
      break;
  }
  return AlignedColumns(cells, alignRight);
}

// A value not given, not a number or out of range: the window's message, alone.
int ValueRefused(std::string_view message, std::ostream& err) {
  err << message << '\n';
  return 1;
}

// Rows of name, value and unit, or the message of the window.
int WriteRows(const std::optional<std::string>& error, const std::vector<ResultRow>& rows,
              const CliRequest& request, std::ostream& out, std::ostream& err) {
  if (error) return ValueRefused(*error, err);
  Cells cells;
  for (const ResultRow& row : rows) cells.push_back({row.Name, row.ValueText, row.OutUnit});
  out << Formatted(cells, request, {false, true, false});
  return 0;
}

// After the results of a saturation state above 623.15 K: they are extrapolations.
void WarnIfExtrapolated(double pressure, std::ostream& err) {
  if (BeyondRegions1And2(pressure)) err << kExtrapolatedWarning << '\n';
}

int RunState(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const CalcOutcome outcome = CalculateRows(request.known, (*PropertyList)[request.known].Name,
                                            request.values[0], request.decimalSeparator);
  const int status = WriteRows(outcome.Error, outcome.Rows, request, out, err);
  if (status == 0) WarnIfExtrapolated(outcome.Pressure, err);
  return status;
}

int RunWet(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const WetSteamOutcome outcome =
      CalculateWetSteam({request.known, request.unit, request.values[0], request.mixture,
                         request.mixtureText, request.mixtureUnit, request.decimalSeparator});
  const int status = WriteRows(outcome.error, outcome.rows, request, out, err);
  if (status == 0) WarnIfExtrapolated(outcome.pressure, err);
  return status;
}

// A field of the table that is empty or not a number is a value's fault, as for `state`; all
// else the grid refuses is beyond the limits of a table.
bool IsFieldRefused(std::string_view message) {
  constexpr std::array kFieldMessages{kNoFromMessage,       kNoToMessage,
                                      kNoStepMessage,       kFromNotANumberMessage,
                                      kToNotANumberMessage, kStepNotANumberMessage};
  return std::ranges::find(kFieldMessages, message) != kFieldMessages.end();
}

int RunTable(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const TableOutcome outcome =
      BuildSaturationTable({request.known, request.unit, request.values[0], request.values[1],
                            request.values[2], request.decimalSeparator});
  if (outcome.error) {
    if (IsFieldRefused(*outcome.error)) return ValueRefused(*outcome.error, err);
    err << UsageErrorText(*outcome.error);
    return 2;
  }
  const Cells cells = TableCells(outcome.table);
  out << Formatted(cells, request, std::vector<bool>(cells.front().size(), true));
  for (const std::string& value : outcome.table.leftOut) {
    err << value << ": " << kOutOfRangeMessage << '\n';
  }
  const auto& pressures = outcome.table.pressures;
  const auto beyond = std::ranges::find_if(pressures, BeyondRegions1And2);
  if (beyond != pressures.end()) {
    err << outcome.table.rows[beyond - pressures.begin()][0] << ": " << kExtrapolatedWarning
        << '\n';
  }
  return outcome.table.leftOut.empty() ? 0 : 1;
}

}  // namespace

int Run(const CliRequest& request, std::ostream& out, std::ostream& err) {
  SetUpProperties(request);
  switch (request.command) {
    case Command::kTable:
      return RunTable(request, out, err);
    case Command::kWet:
      return RunWet(request, out, err);
    case Command::kState:
      break;
  }
  return RunState(request, out, err);
}

}  // namespace mirelt
