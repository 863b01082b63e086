#include "equations/equations.h"
#include "regions/regions.h"
#include "states/saturated_phases.h"
#include "states/state_range.h"
#include "states/state_values.h"
#include "states/states.h"

namespace mirelt {

// The phases of StateFromPH's wet steam at this pressure, so that its ends x = 0 and x = 1
// have the h and s of these states.
std::optional<SaturatedStatePair> SaturatedStates(double p) {
  if (PressureRefusal(p)) return std::nullopt;
  const Extended pressure = p;
  if (!(pressure >= SatPressure(kLowestTemperature)) || !(pressure < kCriticalPressure)) {
    return std::nullopt;
  }
  if (pressure <= SatPressure(kRegion1HighestTemperature)) {
    const Extended Ts = SatTemperature(pressure);
    return SaturatedStatePair{SinglePhaseState(p, 1, Region1At(pressure, Ts)),
                              SinglePhaseState(p, 2, Region2At(pressure, Ts))};
  }
  const std::optional<SaturatedPhases> phases = Region3SaturatedPhases(pressure);
  if (!phases) return std::nullopt;
  return SaturatedStatePair{SinglePhaseState(p, 3, phases->water),
                            SinglePhaseState(p, 3, phases->steam)};
}

}  // namespace mirelt
