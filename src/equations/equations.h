#pragma once

// IAPWS-IF97 on the saturation line: region 4 (the saturation line itself), region 1
// (boiling water), region 2 (dry saturated steam), the saturation-line properties as
// functions of pressure, and their inversion.
//
// Units: pressure in MPa, temperature in K, enthalpy in kJ/kg, entropy in kJ/(kg·K),
// specific volume in m³/kg.
//
// Not reentrant: the region equations share one coefficient table. Call from one thread
// at a time.

#include <optional>

#include "equations/extended.h"

namespace mirelt {

// Region 4.
Extended SatPressure(Extended T);
Extended SatTemperature(Extended p);

// Region 1, liquid water.
Extended Region1Volume(Extended p, Extended T);
Extended Region1Enthalpy(Extended p, Extended T);
Extended Region1Entropy(Extended p, Extended T);

// Region 2, steam.
Extended Region2Volume(Extended p, Extended T);
Extended Region2Enthalpy(Extended p, Extended T);
Extended Region2Entropy(Extended p, Extended T);

// Heat capacities in kJ/(kg·K), the isothermal slope of the specific volume (∂v/∂p)_T in
// m³/(kg·MPa) and the speed of sound in m/s, from the derivatives of the region equations.
// Nothing is clamped: where an extrapolated sum vanishes the result is infinite or not a
// number, for the caller to see.
Extended Region1IsobaricHeatCapacity(Extended p, Extended T);
Extended Region1IsochoricHeatCapacity(Extended p, Extended T);
Extended Region1VolumeByPressure(Extended p, Extended T);
Extended Region1SpeedOfSound(Extended p, Extended T);
Extended Region2IsobaricHeatCapacity(Extended p, Extended T);
Extended Region2IsochoricHeatCapacity(Extended p, Extended T);
Extended Region2VolumeByPressure(Extended p, Extended T);
Extended Region2SpeedOfSound(Extended p, Extended T);

// Properties of boiling water (BW) and dry saturated steam (SS) at saturation pressure p.
// Computed in extended precision and rounded to double once, at the end.
double EnthalpyBW(double p);
double EnthalpySS(double p);
double LatentHeat(double p);
double EntropyBW(double p);
double EntropySS(double p);
double SpecificVolumeBW(double p);
double SpecificVolumeSS(double p);

// One phase at the saturation state of pressure p (boiling water by region 1, dry steam by
// region 2): what its heat capacities and transport properties are computed from. Each value
// is computed in extended precision and rounded to double once. Above 623.15 K the values
// are the extrapolation's, unclamped: up to 22.128 MPa they stay finite and positive, but
// c_p and (∂ρ/∂p)_T stay finite at the critical point and the densities miss 322 kg/m³.
struct PhaseState {
  double temperature;            // K, the saturation temperature
  double density;                // kg/m³
  double isobaricHeatCapacity;   // kJ/(kg·K)
  double isochoricHeatCapacity;  // kJ/(kg·K)
  double densityByPressure;      // (∂ρ/∂p)_T, kg/(m³·MPa)

  bool operator==(const PhaseState&) const = default;
};
PhaseState BoilingWaterState(double p);
PhaseState DrySteamState(double p);

// The equations of boiling water (region 1) and dry steam (region 2) hold up to 623.15 K;
// above it, towards the critical point, they are extrapolations.
inline constexpr Extended kRegions1And2HighestTemperature = 623.15L;  // K
inline bool BeyondRegions1And2(double p) {
  return SatTemperature(p) > kRegions1And2HighestTemperature;
}

using SaturationFunction = double (*)(double);

// The saturation pressure at which f reaches target, by bisection on
// [0.0006228, 22.5865] MPa starting at 1 MPa; `increasing` tells whether f grows with
// pressure where the solution lies. No value when the target cannot be reached to 1e-12.
std::optional<double> SolvePressure(bool increasing, SaturationFunction f, double target);

}  // namespace mirelt
