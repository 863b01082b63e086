#include "cli/run.h"

#include <optional>
#include <string_view>
#include <utility>

#include "cli/cli_texts.h"
#include "cli/command_output.h"
#include "cli/grid_refusal.h"
#include "cli/number_texts.h"
#include "cli/refusal_hints.h"
#include "cli/run_isobar.h"
#include "cli/run_point.h"
#include "cli/table_output.h"
#include "equations/equations.h"
#include "tables/tables.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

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

// The values of the known property that give a result, in the unit typed.
std::optional<std::pair<double, double>> KnownResultBounds(const CliRequest& request) {
  return ResultBounds(*(*PropertyList)[request.known].Object, request.unit);
}

// For a known value refused as not a number or out of range.
std::string KnownValueHint(std::string_view message, const CliRequest& request) {
  const std::string& text = request.values[0];
  if (message == kNotANumberMessage) return SeparatorHint(text, request.decimalSeparator);
  if (message != kOutOfRangeMessage) return {};
  return AcceptedRangeHint(KnownResultBounds(request), request.unit, text,
                           request.decimalSeparator);
}

// Each value as the shortest text that reads back to it, in place of the window's digits.
std::vector<std::string> ShortestTexts(const std::vector<double>& values, char separator) {
  std::vector<std::string> texts;
  for (const double value : values) texts.push_back(ShortestText(value, separator));
  return texts;
}

// The rows with their full-precision texts when those are asked for.
std::vector<ResultRow> RowsToWrite(std::vector<ResultRow> rows, const std::vector<double>& values,
                                   const CliRequest& request) {
  if (!request.fullPrecision) return rows;
  const std::vector<std::string> texts = ShortestTexts(values, request.decimalSeparator);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].ValueText = texts[i];
  return rows;
}

// Rows of name, value and unit.
void WriteRows(const std::vector<ResultRow>& rows, const CliRequest& request, std::ostream& out) {
  Cells cells;
  for (const ResultRow& row : rows) cells.push_back({row.Name, row.ValueText, row.OutUnit});
  WriteCells(cells, request, {false, true, false}, out);
}

// After the results of a saturation state above 623.15 K: they are extrapolations.
void WarnIfExtrapolated(double pressure, const CliRequest& request, std::ostream& err) {
  if (BeyondRegions1And2(pressure)) err << ExtrapolatedWarning("", request.decimalSeparator);
}

int RunState(const CliRequest& request, std::ostream& out, std::ostream& err) {
  CalcOutcome outcome = CalculateRows(request.known, (*PropertyList)[request.known].Name,
                                      request.values[0], request.decimalSeparator);
  if (outcome.Error)
    return ValueRefused(*outcome.Error, KnownValueHint(*outcome.Error, request), err);
  WriteRows(RowsToWrite(std::move(outcome.Rows), outcome.Values, request), request, out);
  WarnIfExtrapolated(outcome.Pressure, request, err);
  return 0;
}

int RunWet(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const WetSteamRequest wet{request.known,           request.unit,        request.values[0],
                            request.mixture,         request.mixtureText, request.mixtureUnit,
                            request.decimalSeparator};
  const WetSteamOutcome outcome = CalculateWetSteam(wet);
  if (outcome.error) {
    std::string hint = KnownValueHint(*outcome.error, request);
    if (hint.empty() && *outcome.error == kNotANumberMessage) {
      hint = SeparatorHint(request.mixtureText, request.decimalSeparator);
    }
    if (*outcome.error == kNotWetSteamMessage) hint = WetRegionHint(wet);
    return ValueRefused(*outcome.error, hint, err);
  }
  WriteRows(RowsToWrite(outcome.rows, outcome.values, request), request, out);
  WarnIfExtrapolated(outcome.pressure, request, err);
  return 0;
}

// Under the values left out: the accepted range, once, when one of them lies outside it.
std::string LeftOutHint(const std::vector<std::string>& leftOut, const CliRequest& request) {
  if (leftOut.empty()) return {};
  const auto bounds = KnownResultBounds(request);
  for (const std::string& value : leftOut) {
    std::string hint = AcceptedRangeHint(bounds, request.unit, value, request.decimalSeparator);
    if (!hint.empty()) return hint;
  }
  return {};
}

int RunTable(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const WrittenTable table =
      WriteTable({request.known, request.unit, request.values[0], request.values[1],
                  request.values[2], request.decimalSeparator},
                 request, out);
  if (table.error) return GridRefused(*table.error, request.values, request.decimalSeparator, err);
  for (const std::string& value : table.leftOut) {
    err << MessageLine(kOutOfRangeMessage, value + ": ");
  }
  err << LeftOutHint(table.leftOut, request);
  if (table.firstExtrapolated) {
    err << ExtrapolatedWarning(*table.firstExtrapolated + ": ", request.decimalSeparator);
  }
  return table.leftOut.empty() ? 0 : 1;
}

}  // namespace

int Run(const CliRequest& request, std::ostream& out, std::ostream& err) {
  // Single-phase states need none of the saturation objects.
  if (request.command != Command::kPoint && request.command != Command::kIsobar) {
    SetUpProperties(request);
  }
  switch (request.command) {
    case Command::kTable:
      return RunTable(request, out, err);
    case Command::kWet:
      return RunWet(request, out, err);
    case Command::kPoint:
      return RunPoint(request, out, err);
    case Command::kIsobar:
      return RunIsobar(request, out, err);
    case Command::kState:
      break;
  }
  return RunState(request, out, err);
}

}  // namespace mirelt
