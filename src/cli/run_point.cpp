#include "cli/run_point.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include "cli/cli_texts.h"
#include "cli/command_output.h"
#include "cli/number_texts.h"
#include "cli/refusal_hints.h"

namespace mirelt {
namespace {

StateOutcome StateFrom(StateQuantity other, double p, double value) {
  switch (other) {
    case StateQuantity::kEnthalpy:
      return StateFromPH(p, value);
    case StateQuantity::kEntropy:
      return StateFromPS(p, value);
    case StateQuantity::kPressure:
    case StateQuantity::kTemperature:
      break;
  }
  return StateFromPT(p, value);
}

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
  const StateQuantity quantities[] = {StateQuantity::kPressure, request.other};
  const std::string* units[] = {&request.pressureUnit, &request.unit};
  double values[2] = {};
  for (std::size_t i = 0; i < 2; ++i) {
    const TypedValue typed =
        ReadTypedValue(quantities[i], request.values[i], *units[i], request.decimalSeparator);
    if (typed.error) {
      const bool notANumber = *typed.error == kNotANumberMessage;
      return ValueRefused(
          *typed.error,
          notANumber ? SeparatorHint(request.values[i], request.decimalSeparator) : "", err);
    }
    values[i] = typed.value;
  }
  const StateOutcome outcome = StateFrom(request.other, values[0], values[1]);
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
    const bool pressure = RefusedQuantity(*refusal) == StateQuantity::kPressure;
    return ValueRefused(RefusalMessage(*refusal, pressure ? request.pressureUnit : request.unit,
                                       request.decimalSeparator),
                        "", err);
  }
  const State& state = std::get<State>(outcome);
  const std::vector<StateRow> rows =
      StateRows(state, TransportOf(state), request.unitSystem, request.decimalSeparator);
  WriteCells(RowCells(rows, request), request, {false, true, false}, out);
  const bool transportShown = std::ranges::any_of(request.pointRows, IsTransportRow);
  if (state.phase != Phase::kWetSteam && transportShown && TransportExtrapolated(state)) {
    err << TransportExtrapolatedWarning(request.decimalSeparator);
  }
  return 0;
}

}  // namespace mirelt
