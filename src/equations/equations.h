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

// Properties of boiling water (BW) and dry saturated steam (SS) at saturation pressure p.
// Computed in extended precision and rounded to double once, at the end.
double EnthalpyBW(double p);
double EnthalpySS(double p);
double LatentHeat(double p);
double EntropyBW(double p);
double EntropySS(double p);
double SpecificVolumeBW(double p);
double SpecificVolumeSS(double p);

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
