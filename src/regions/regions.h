#pragma once

// The forward equations of IAPWS-IF97 regions 1, 2, 3 and 5, the B23 boundary and the exact
// density of region 3 at a given pressure and temperature. No toolkit.
//
// Reentrant: every function reads only its arguments and constant tables, so states may be
// computed on several threads at once. Nothing is shared with the saturation-line code of
// equations.h, whose region 1 and 2 functions use one working table.
//
// Units: pressure in MPa, temperature in K, density in kg/m³, specific volume in m³/kg,
// enthalpy and internal energy in kJ/kg, entropy and heat capacities in kJ/(kg·K), speed of
// sound in m/s, (∂ρ/∂p)_T in kg/(m³·MPa), (∂p/∂ρ)_T in MPa·m³/kg. Nothing is clamped or
// checked against the regions' bounds: outside them the equations extrapolate, and where a
// sum vanishes the result is infinite or not a number, for the caller to see.

#include <optional>

#include "equations/extended.h"

namespace mirelt {

// All properties of one phase at one state.
struct PhaseProperties {
  Extended pressure;
  Extended temperature;
  Extended density;
  Extended volume;
  Extended enthalpy;
  Extended entropy;
  Extended internalEnergy;
  Extended isobaricHeatCapacity;
  Extended isochoricHeatCapacity;
  Extended speedOfSound;
  Extended densityByPressure;  // (∂ρ/∂p)_T
};

// The Gibbs-energy regions at (p, T), each from one pass over its coefficients. Regions 1
// and 2 agree with the saturation-line functions of equations.h to 1e-15.
PhaseProperties Region1At(Extended p, Extended T);
PhaseProperties Region2At(Extended p, Extended T);
PhaseProperties Region5At(Extended p, Extended T);
// Region 3 at (ρ, T); the pressure comes from the equation.
PhaseProperties Region3At(Extended rho, Extended T);

// What a Newton step in T at fixed p needs: h, s and c_p = (∂h/∂T)_p from one pass.
struct Caloric {
  Extended enthalpy;
  Extended entropy;
  Extended isobaricHeatCapacity;
};
Caloric Region1Caloric(Extended p, Extended T);
Caloric Region2Caloric(Extended p, Extended T);
Caloric Region5Caloric(Extended p, Extended T);

// Region 3's pressure and (∂p/∂ρ)_T at (ρ, T), from the two density derivatives of φ alone,
// summed by powers of δ; the pressure agrees with Region3At's to 1e-15.
struct PressureSlope {
  Extended pressure;
  Extended pressureByDensity;
};
PressureSlope Region3Pressure(Extended rho, Extended T);

// p, h, s of region 3 and their partial derivatives by ρ (at constant T) and by T (at
// constant ρ): the Jacobian of a two-dimensional Newton step from (p, h) or (p, s); with
// every property of the state from the same pass, for the step that ends the iteration.
struct Region3Jacobian {
  Extended pressure;
  Extended enthalpy;
  Extended entropy;
  Extended pressureByDensity;
  Extended pressureByTemperature;
  Extended enthalpyByDensity;
  Extended enthalpyByTemperature;
  Extended entropyByDensity;
  Extended entropyByTemperature;
  PhaseProperties properties;  // as Region3At(ρ, T) gives them
};
Region3Jacobian Region3Derivatives(Extended rho, Extended T);

// The boundary between regions 2 and 3: p_B23(T) and its inverse T_B23(p) (not a number
// below 13.9188 MPa, where the quadratic has no real root).
Extended B23Pressure(Extended T);
Extended B23Temperature(Extended p);

// The density of region 3 at (p, T): the root of p(ρ, T) = p on the liquid-like branch
// (above the saturation pressure of region 4 below the critical temperature, at or above
// p(322 kg/m³, T) from it on) or the vapour-like one, by a safeguarded Newton in
// [100, 800] kg/m³. Where no vapour-like root exists just below the saturation pressure
// near the critical point, the liquid-like one. Not a number when there is no root: an
// argument that is not a number, a pressure outside region 3's at T (no sign change in the
// bracket), or no convergence within 100 rounds.
Extended Region3Density(Extended p, Extended T);

// The saturated liquid and vapour densities of region 3; the vapour one is missing where
// region 3 has no vapour-like root at that pressure, within some 35 µK of the critical
// temperature.
struct SaturatedDensities {
  Extended liquid;
  std::optional<Extended> vapour;
};
// At T below the critical temperature, for p = p_s(T) of region 4, each on its branch by
// the solve of Region3Density. At or above the critical temperature, the liquid density is
// not a number and the vapour one missing.
SaturatedDensities Region3SaturatedDensities(Extended T);
// At the pressure p and its saturation temperature Ts = T_s(p) (p above 16.53 MPa): plain
// Newton in ρ at Ts until |p(ρ, Ts) − p| ≤ 1e-12 p, the liquid from the region 1 density at
// (p, 623.15 K), the vapour from the ideal-gas density. No vapour density where an iterate
// comes within 0.01 kg/m³ of the liquid one or (∂p/∂ρ)_T ≤ 0 there; the liquid is not a
// number when its Newton does not end within 100 steps.
SaturatedDensities Region3SaturatedDensitiesAt(Extended p, Extended Ts);

}  // namespace mirelt
