#pragma once

// Transport properties and surface tension of water and steam, after the IAPWS releases:
// viscosity R12-08 (industrial use), thermal conductivity R15-11 with the critical
// enhancement of its industrial formulation, surface tension R1-76 (revised 2014). No
// equation of state of its own: the caller gives the state. No toolkit.
//
// Every function gives a finite number for any argument: where a correlation overflows a
// double, far outside its range (a few kelvin, densities orders above a liquid's), or an
// argument is no number, it gives 0.

namespace mirelt {

inline constexpr double kCriticalTemperature = 647.096;  // K
inline constexpr double kCriticalDensity = 322;          // kg/m³
inline constexpr double kCriticalPressure = 22.064;      // MPa

// Viscosity in μPa·s at temperature T (K) and density (kg/m³).
double Viscosity(double T, double density);

// What the critical enhancement of the thermal conductivity needs besides T and density.
struct ConductivityState {
  double isobaricHeatCapacity;   // kJ/(kg·K)
  double isochoricHeatCapacity;  // kJ/(kg·K)
  double densityByPressure;      // (∂ρ/∂p)_T, kg/(m³·MPa)
  double viscosity;              // μPa·s, from Viscosity
};

// Thermal conductivity in mW/(m·K) without the critical enhancement (λ̄₀ · λ̄₁).
double ThermalConductivityBackground(double T, double density);
// Thermal conductivity in mW/(m·K), the critical enhancement included. The enhancement is 0
// where the state leaves the domain of its formula: c_p, c_v, c_p/c_v or the viscosity not
// positive and finite, or (∂ρ/∂p)_T not finite. A negative (∂ρ/∂p)_T (an unstable state of
// an extrapolated equation) also gives none, by the formula's own rule for a negative Δχ̄.
double ThermalConductivity(double T, double density, const ConductivityState& state);

// Surface tension in N/m of water against its vapour at temperature T (K) on the saturation
// line; 0 at and above the critical temperature.
double SurfaceTension(double T);

}  // namespace mirelt
