#include "cli/run_point.h"

#include <algorithm>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/command_output.h"
#include "cli/number_texts.h"
#include "cli/refusal_hints.h"

namespace mirelt {
namespace {

bool Shown(const CliRequest& request, std::string_view key) {
  return std::ranges::find(request.pointRows, key) != request.pointRows.end();
}

// The shown rows as cells of name, value and unit; each value as the shortest text that reads
// back to it when full precision is asked for.
Cells RowCells(const std::vector<StateRow>& rows, const CliRequest& request) {
  Cells cells;
  for (const StateRow& row : rows) {
    if (!Shown(request, row.key)) continue;
    const std::string value = request.fullPrecision && row.value
                                  ? ShortestText(*row.value, request.decimalSeparator)
                                  : row.valueText;
    cells.push_back({std::string(row.name), value, std::string(row.unit)});
  }
  return cells;
}

}  // namespace

int RunPoint(const CliRequest& request, std::ostream& out, std::ostream& err) {
  const TypedPairOutcome outcome = StateFromTyped(
      {request.values[0], request.pressureUnit, request.other, request.values[1], request.unit},
      request.decimalSeparator);
  if (!outcome.state) {
    const std::string& refused = request.values[outcome.pressureRefused ? 0 : 1];
    const bool notANumber = outcome.error == kNotANumberMessage;
    return ValueRefused(outcome.error,
                        notANumber ? SeparatorHint(refused, request.decimalSeparator) : "", err);
  }
  const State& state = *outcome.state;
  const std::vector<StateRow> rows =
      StateRows(state, TransportOf(state), request.unitSystem, request.decimalSeparator);
  WriteCells(RowCells(rows, request), request, {false, true, false}, out);
  const bool transportShown = std::ranges::any_of(request.pointRows, RestsOnTransport);
  if (state.phase != Phase::kWetSteam && transportShown && TransportExtrapolated(state)) {
    err << TransportExtrapolatedWarning(request.decimalSeparator);
  }
  return 0;
}

}  // namespace mirelt
