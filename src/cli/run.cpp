#include "cli/run.h"

#include "cli/cli_texts.h"
#include "tables/tables.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// The objects set as the main window would hold them for this request.
void SetUpProperties(const CliRequest& request) {
  for (std::size_t i = 0; i < PropertyList->size(); ++i) {
    TSWProperty& property = *(*PropertyList)[i].Object;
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

// Rows of name, value and unit, or the message of the window.
int WriteRows(const std::optional<std::string>& error, const std::vector<ResultRow>& rows,
              const CliRequest& request, std::ostream& out, std::ostream& err) {
  if (error) {
    err << *error << '\n';
    return 1;
  }
  Cells cells;
  for (const ResultRow& row : rows) cells.push_back({row.Name, row.ValueText, row.OutUnit});
  out << Formatted(cells, request, {false, true, false});
  return 0;
}

int RunState(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const CalcOutcome outcome = CalculateRows(request.known, (*PropertyList)[request.known].Name,
                                            request.values[0], request.decimalSeparator);
  return WriteRows(outcome.Error, outcome.Rows, request, out, err);
}

int RunWet(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const WetSteamOutcome outcome =
      CalculateWetSteam({request.known, request.unit, request.values[0], request.mixture,
                         request.mixtureText, request.mixtureUnit, request.decimalSeparator});
  return WriteRows(outcome.error, outcome.rows, request, out, err);
}

int RunTable(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const TableOutcome outcome =
      BuildSaturationTable({request.known, request.unit, request.values[0], request.values[1],
                            request.values[2], request.decimalSeparator});
  if (outcome.error) {
    err << UsageErrorText(*outcome.error);
    return 2;
  }
  const Cells cells = TableCells(outcome.table);
  out << Formatted(cells, request, std::vector<bool>(cells.front().size(), true));
  for (const std::string& value : outcome.table.leftOut) {
    err << value << ": " << kOutOfRangeMessage << '\n';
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
