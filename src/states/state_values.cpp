#include "states/state_values.h"

#include "states/state_range.h"

namespace mirelt {
namespace {

// The name a state's phase goes by: above the critical temperature and pressure it is
// supercritical whatever the region; region 3 otherwise by which side of the critical
// density it lies.
Phase PhaseOf(double p, int region, const PhaseProperties& phase) {
  if (phase.temperature > kCriticalTemperature && p > kCriticalPressure) {
    return Phase::kSupercritical;
  }
  switch (region) {
    case 1:
      return Phase::kWater;
    case 3:
      return phase.density > kCriticalDensity ? Phase::kWater : Phase::kSteam;
    default:
      return Phase::kSteam;
  }
}

}  // namespace

State SinglePhaseState(double p, int region, const PhaseProperties& phase) {
  State state;
  state.phase = PhaseOf(p, region, phase);
  state.region = region;
  state.pressure = p;
  state.temperature = static_cast<double>(phase.temperature);
  state.enthalpy = static_cast<double>(phase.enthalpy);
  state.entropy = static_cast<double>(phase.entropy);
  state.volume = static_cast<double>(phase.volume);
  state.density = static_cast<double>(phase.density);
  state.internalEnergy = static_cast<double>(phase.internalEnergy);
  state.isobaricHeatCapacity = static_cast<double>(phase.isobaricHeatCapacity);
  state.isochoricHeatCapacity = static_cast<double>(phase.isochoricHeatCapacity);
  state.speedOfSound = static_cast<double>(phase.speedOfSound);
  state.densityByPressure = static_cast<double>(phase.densityByPressure);
  return state;
}

State WetState(double p, Extended T, const PhaseProperties& water, const PhaseProperties& steam,
               Extended x) {
  const auto lever = [x](Extended waterValue, Extended steamValue) {
    return waterValue + x * (steamValue - waterValue);
  };
  const Extended volume = lever(water.volume, steam.volume);
  State state;
  state.phase = Phase::kWetSteam;
  state.region = 4;
  state.pressure = p;
  state.temperature = static_cast<double>(T);
  state.dryness = static_cast<double>(x);
  state.enthalpy = static_cast<double>(lever(water.enthalpy, steam.enthalpy));
  state.entropy = static_cast<double>(lever(water.entropy, steam.entropy));
  state.volume = static_cast<double>(volume);
  state.density = static_cast<double>(1 / volume);
  state.internalEnergy = static_cast<double>(lever(water.internalEnergy, steam.internalEnergy));
  return state;
}

}  // namespace mirelt
