#include "equations/equations.h"
#include "regions/regions.h"
#include "states/state_range.h"
#include "states/state_values.h"
#include "states/states.h"

namespace mirelt {

// IF97's choice of region: region 1 from the saturation pressure up (a temperature equal to
// Tₛ(p) is water) to 623.15 K; above it region 2 up to B23 and region 3 beyond; region 5
// above 1073.15 K.
StateOutcome StateFromPT(double p, double T) {
  if (const auto refusal = PressureRefusal(p)) return *refusal;
  const Extended highest = HighestTemperatureAt(p);
  if (!Within(T, kLowestTemperature, highest)) {
    return Refusal{RefusedValue::kTemperature, kLowestTemperature, static_cast<double>(highest)};
  }
  const Extended pressure = p;
  const Extended temperature = T;
  if (temperature > kHighestTemperatureOfRegion2) {
    return SinglePhaseState(p, 5, Region5At(pressure, temperature));
  }
  if (temperature <= kRegion1HighestTemperature) {
    if (pressure >= SatPressure(temperature)) {
      return SinglePhaseState(p, 1, Region1At(pressure, temperature));
    }
    return SinglePhaseState(p, 2, Region2At(pressure, temperature));
  }
  if (pressure <= B23Pressure(temperature)) {
    return SinglePhaseState(p, 2, Region2At(pressure, temperature));
  }
  return SinglePhaseState(p, 3, Region3At(Region3Density(pressure, temperature), temperature));
}

}  // namespace mirelt
