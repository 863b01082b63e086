#pragma once

// A single-phase or wet state as the user types and reads it: the pressure and the
// temperature, enthalpy or entropy read from typed texts in the user's units, a refused value
// told with the range it left, and the rows of a state in a unit system. No toolkit, no shared
// objects: every function may run on several threads at once.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "states/states.h"

namespace mirelt {

// What may be typed to fix a state: the pressure, and one of the other three.
enum class StateQuantity { kPressure, kTemperature, kEnthalpy, kEntropy };

// "Давление", "Температура", "Энтальпия", "Энтропия".
std::string_view QuantityName(StateQuantity quantity);
// The units a quantity may be typed in, the default first: those of the main window's
// pressure, temperature, enthalpy and entropy.
std::span<const std::string_view> QuantityUnits(StateQuantity quantity);
// The quantity a refusal names.
StateQuantity RefusedQuantity(const Refusal& refusal);

// A typed value in the internal unit (MPa, K, kJ/kg, kJ/(kg·K)), or the message that
// refuses the text: empty, or not a number. A number beyond the range of a double is read as
// an infinity, which the state computation refuses as out of range.
struct TypedValue {
  std::optional<std::string_view> error;
  double value = 0;
};
// `unit` is one of QuantityUnits(quantity). Converted exactly as the main window converts a
// value typed in its box.
TypedValue ReadTypedValue(StateQuantity quantity, std::string_view text, const std::string& unit,
                          char decimalSeparator);
// The conversion of ReadTypedValue alone: `typed` in `unit` to the internal unit.
double InternalValue(StateQuantity quantity, double typed, const std::string& unit);

// "Давление должно лежать в пределах от 0.000000001 до 100 МПа": the range the refused value
// left, in `unit` (the one it was typed in), each bound as short as it reads back to a value
// that is accepted.
std::string RefusalMessage(const Refusal& refusal, const std::string& unit, char decimalSeparator);

// The state of the pressure and one other quantity, both in the internal unit.
StateOutcome StateFromPair(StateQuantity other, double p, double value);

// The texts a user typed to fix a state: the pressure and one other quantity, each in one of
// QuantityUnits.
struct TypedPair {
  std::string_view pressure;
  std::string pressureUnit;
  StateQuantity other = StateQuantity::kTemperature;
  std::string_view value;
  std::string unit;
};
// The state of a typed pair, or the message that refuses it: the message of ReadTypedValue
// for the first text it refuses, else RefusalMessage in the unit of the refused value.
struct TypedPairOutcome {
  std::optional<State> state;
  std::string error;
  bool pressureRefused = false;  // with an error: the pressure's text or value, not the other
};
TypedPairOutcome StateFromTyped(const TypedPair& typed, char decimalSeparator);

struct StateRow {
  std::string_view key;  // phase, p, T, x, h, s, v, rho, u, cp, cv, w, mu, k, nu, a, pr
  std::string_view name;
  std::string valueText;
  std::string_view unit;        // empty where there is none
  std::optional<double> value;  // as shown, in `unit`; none for the phase
};

// Every key of StateRows, in row order.
std::span<const std::string_view> StateRowKeys();
// The name of the row with `key`, or empty for no such key.
std::string_view StateRowName(std::string_view key);
// The unit of the row with `key` in a unit system (0 SI, 1 technical); empty for a row without
// one and for no such key.
std::string_view StateRowUnit(std::string_view key, int unitSystem);

// "вода", "перегретый пар", "сверхкритическая область", "влажный пар": the text of the
// phase row.
std::string_view PhaseText(Phase phase);
// The rows whose values rest on the viscosity and thermal conductivity: μ, λ, ν, a and Pr.
bool RestsOnTransport(std::string_view key);
// "выше 1173,15 К вязкость и теплопроводность экстраполированы, точность ниже": what those
// rows are worth where TransportExtrapolated holds.
std::string TransportExtrapolatedNote(char decimalSeparator);

// The rows of `state` in a unit system (0 SI, 1 technical): the phase, p, T, x for wet steam
// only, h, s, v, ρ, u, and for a single phase c_p, c_v, w and the rows of `transport`. Every
// value in fixed point with at least five significant digits.
std::vector<StateRow> StateRows(const State& state, const std::optional<Transport>& transport,
                                int unitSystem, char decimalSeparator);

}  // namespace mirelt
