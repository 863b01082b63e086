#include "states/state_range.h"

namespace mirelt {

std::optional<Refusal> PressureRefusal(double p) {
  if (Within(p, kLowestPressure, kHighestPressure)) return std::nullopt;
  return Refusal{RefusedValue::kPressure, kLowestPressure, kHighestPressure};
}

double HighestTemperatureAt(double p) {
  return p <= kHighestPressureOfRegion5 ? kHighestTemperature : kHighestTemperatureOfRegion2;
}

}  // namespace mirelt
