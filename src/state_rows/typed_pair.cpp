#include "state_rows/state_rows.h"

namespace mirelt {

StateOutcome StateFromPair(StateQuantity other, double p, double value) {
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

TypedPairOutcome StateFromTyped(const TypedPair& typed, char decimalSeparator) {
  const TypedValue pressure =
      ReadTypedValue(StateQuantity::kPressure, typed.pressure, typed.pressureUnit, decimalSeparator);
  if (pressure.error) return {std::nullopt, std::string(*pressure.error), true};
  const TypedValue value = ReadTypedValue(typed.other, typed.value, typed.unit, decimalSeparator);
  if (value.error) return {std::nullopt, std::string(*value.error), false};
  const StateOutcome outcome = StateFromPair(typed.other, pressure.value, value.value);
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
    const bool ofPressure = RefusedQuantity(*refusal) == StateQuantity::kPressure;
    return {std::nullopt,
            RefusalMessage(*refusal, ofPressure ? typed.pressureUnit : typed.unit, decimalSeparator),
            ofPressure};
  }
  return {std::get<State>(outcome), {}, false};
}

}  // namespace mirelt
