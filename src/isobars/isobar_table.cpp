#include <algorithm>
#include <limits>
#include <variant>

#include "isobars/isobars.h"

namespace mirelt {
namespace {

constexpr std::string_view kTemperatureKey = "T";
constexpr std::string_view kPhaseKey = "phase";

// The unit system whose T row is written in `unit`: there StateRows writes Tₛ as the column
// shows it.
int SystemWritingTemperatureIn(const std::string& unit) {
  for (const int system : {0, 1}) {
    if (StateRowUnit(kTemperatureKey, system) == unit) return system;
  }
  return 0;
}

// A grid text or a bound in kelvin: the texts were read by the grid, so they are numbers.
double Kelvin(std::string_view text, const IsobarRequest& request) {
  return ReadTypedValue(StateQuantity::kTemperature, text, request.temperatureUnit,
                        request.decimalSeparator)
      .value;
}

// The rows of one table as they are computed.
class IsobarRows {
 public:
  IsobarRows(const IsobarRequest& request, IsobarOutcome& outcome)
      : request_(request), table_(outcome.table), outcome_(outcome) {
    table_.columns.push_back({std::string(StateRowName(kTemperatureKey)), request.temperatureUnit});
    for (const std::string_view key : IsobarColumnKeys()) {
      if (std::ranges::find(request.columns, key) == request.columns.end()) continue;
      keys_.push_back(key);
      table_.columns.push_back(
          {std::string(StateRowName(key)), std::string(StateRowUnit(key, request.unitSystem))});
    }
    transportShown_ = std::ranges::any_of(keys_, RestsOnTransport);
  }

  // A state of the grid, headed by its grid text.
  void AddGridState(const std::string& temperatureText, const State& state) {
    Add(temperatureText, state, {});
  }

  // Boiling water, then dry saturated steam, each headed by Tₛ as StateRows writes T.
  void AddSaturatedStates(const SaturatedStatePair& pair) {
    const int system = SystemWritingTemperatureIn(request_.temperatureUnit);
    const std::vector<StateRow> rows =
        StateRows(pair.water, TransportOf(pair.water), system, request_.decimalSeparator);
    const auto T = std::ranges::find(rows, kTemperatureKey, &StateRow::key);
    outcome_.crossing = SaturationCrossing{table_.rows.size(), T->value.value_or(0)};
    Add(T->valueText, pair.water, kBoilingWaterText);
    Add(T->valueText, pair.steam, kDrySteamText);
  }

 private:
  void Add(const std::string& temperatureText, const State& state, std::string_view phase) {
    const std::vector<StateRow> rows =
        StateRows(state, TransportOf(state), request_.unitSystem, request_.decimalSeparator);
    std::vector<std::string> cells{temperatureText};
    std::vector<double> values;
    for (const std::string_view key : keys_) {
      const auto row = std::ranges::find(rows, key, &StateRow::key);
      cells.push_back(key == kPhaseKey && !phase.empty() ? std::string(phase) : row->valueText);
      values.push_back(row->value.value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    if (transportShown_ && !outcome_.firstTransportExtrapolated && TransportExtrapolated(state)) {
      outcome_.firstTransportExtrapolated = temperatureText;
    }
    table_.rows.push_back(std::move(cells));
    table_.pressures.push_back(state.pressure);
    table_.values.push_back(std::move(values));
    table_.extrapolated.emplace_back(keys_.size(), false);
  }

  const IsobarRequest& request_;
  SaturationTable& table_;
  IsobarOutcome& outcome_;
  std::vector<std::string_view> keys_;  // of the columns after the temperature
  bool transportShown_ = false;
};

}  // namespace

IsobarOutcome BuildIsobarTable(const IsobarRequest& request) {
  IsobarOutcome outcome;
  const TypedValue pressure = ReadTypedValue(StateQuantity::kPressure, request.pressure,
                                             request.pressureUnit, request.decimalSeparator);
  if (pressure.error) {
    outcome.error = std::string(*pressure.error);
  } else if (const auto refusal = PressureRefusal(pressure.value)) {
    outcome.error = RefusalMessage(*refusal, request.pressureUnit, request.decimalSeparator);
  }
  if (outcome.error) {
    outcome.pressureRefused = true;
    return outcome;
  }
  const double p = pressure.value;
  // The grid is bounded before any state is computed.
  GridOutcome grid =
      KnownValueTexts(request.from, request.to, request.step, request.decimalSeparator);
  if (grid.error) {
    outcome.error = std::move(grid.error);
    return outcome;
  }
  IsobarRows rows(request, outcome);
  std::optional<SaturatedStatePair> saturated = SaturatedStates(p);
  if (saturated && !(Kelvin(request.from, request) <= saturated->water.temperature &&
                     saturated->water.temperature <= Kelvin(request.to, request))) {
    saturated.reset();
  }
  // The two saturated states go before the first temperature above Tₛ; a temperature equal to
  // it may be steam by the rounding of p, and goes after them then.
  const auto steamSide = [&](double T, const StateOutcome& state) {
    const double Ts = saturated->water.temperature;
    const auto* single = std::get_if<State>(&state);
    return T > Ts || (T == Ts && single && single->phase != Phase::kWater);
  };
  std::optional<Refusal> leftOut;
  for (const std::string& text : grid.values) {
    const double T = Kelvin(text, request);
    const StateOutcome state = StateFromPT(p, T);
    if (saturated && steamSide(T, state)) {
      rows.AddSaturatedStates(*saturated);
      saturated.reset();
    }
    if (const auto* refusal = std::get_if<Refusal>(&state)) {
      outcome.table.leftOut.push_back(text);
      if (!leftOut) leftOut = *refusal;
      continue;
    }
    rows.AddGridState(text, std::get<State>(state));
  }
  if (saturated) rows.AddSaturatedStates(*saturated);
  if (leftOut) {
    outcome.leftOutRange =
        RefusalMessage(*leftOut, request.temperatureUnit, request.decimalSeparator);
  }
  return outcome;
}

}  // namespace mirelt
