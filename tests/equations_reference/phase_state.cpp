#include "equations_reference/reference_equations.h"

namespace mirelt::reference {
namespace {

// One region evaluated once at p and its saturation temperature; each value rounded to
// double once.
template <RegionProperties (*Properties)(Extended, Extended)>
PhaseState AtSaturation(double p) {
  const Extended pressure = p;
  const Extended T = SatTemperature(pressure);
  const RegionProperties phase = Properties(pressure, T);
  const Extended density = 1 / phase.volume;
  return PhaseState{
      .temperature = static_cast<double>(T),
      .density = static_cast<double>(density),
      .isobaricHeatCapacity = static_cast<double>(phase.isobaricHeatCapacity),
      .isochoricHeatCapacity = static_cast<double>(phase.isochoricHeatCapacity),
      .densityByPressure = static_cast<double>(-(density * density) * phase.volumeByPressure),
  };
}

}  // namespace

PhaseState BoilingWaterState(double p) { return AtSaturation<Region1Properties>(p); }
PhaseState DrySteamState(double p) { return AtSaturation<Region2Properties>(p); }

}  // namespace mirelt::reference
