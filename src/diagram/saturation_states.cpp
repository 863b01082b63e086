#include "diagram/saturation_states.h"

#include "equations/equations.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

constexpr Extended kCriticalTemperature = 647.096L;  // K
constexpr Extended kCriticalDensity = 322.0L;        // kg/m³

// Region 3 at the saturated densities; where region 3 has no vapour-like root (within some
// 35 µK of the critical temperature) the steam is taken as the water.
SaturationEnds FromRegion3(const SaturatedDensities& densities, Extended T) {
  const PhaseProperties water = Region3At(densities.liquid, T);
  const PhaseProperties steam = densities.vapour ? Region3At(*densities.vapour, T) : water;
  return {static_cast<double>(T), static_cast<double>(water.enthalpy),
          static_cast<double>(water.entropy), static_cast<double>(steam.enthalpy),
          static_cast<double>(steam.entropy)};
}

// Regions 1 and 2 through the saturation-line functions the windows use.
SaturationEnds FromRegions1And2(double p, double T) {
  return {T, EnthalpyBW(p), EntropyBW(p), EnthalpySS(p), EntropySS(p)};
}

constexpr int kSamplesOfRegions1And2 = 350;

}  // namespace

std::vector<double> TemperaturesOfRegions1And2() {
  const double limit = static_cast<double>(kRegions1And2HighestTemperature);
  std::vector<double> temperatures;
  for (int i = 0; i <= kSamplesOfRegions1And2; ++i) {
    temperatures.push_back(kTriplePoint + (limit - kTriplePoint) * i / kSamplesOfRegions1And2);
  }
  return temperatures;
}

SaturationEnds SaturatedAtTemperature(double T) {
  if (T <= kRegions1And2HighestTemperature) {
    return FromRegions1And2(static_cast<double>(SatPressure(T)), T);
  }
  if (T >= kCriticalTemperature) return CriticalStates();
  return FromRegion3(Region3SaturatedDensities(T), T);
}

// At the pressure itself where regions 1 and 2 hold, so that the ends are the windows' values.
SaturationEnds SaturatedAtPressure(double p) {
  const double Ts = static_cast<double>(SatTemperature(p));
  return Ts <= kRegions1And2HighestTemperature ? FromRegions1And2(p, Ts)
                                               : SaturatedAtTemperature(Ts);
}

SaturationEnds CriticalStates() {
  const PhaseProperties critical = Region3At(kCriticalDensity, kCriticalTemperature);
  const double h = static_cast<double>(critical.enthalpy);
  const double s = static_cast<double>(critical.entropy);
  return {static_cast<double>(kCriticalTemperature), h, s, h, s};
}

}  // namespace mirelt
