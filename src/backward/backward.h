#pragma once

// The IAPWS-IF97 backward equations: temperature (and, in region 3, specific volume) straight
// from pressure and specific enthalpy, or pressure and specific entropy, in regions 1, 2 and 3;
// the lines that split those regions into subregions; and the saturation pressure of region 3
// from enthalpy or entropy. Each result is the fit's value, within some 25 mK of the exact
// inverse of the forward equations: a start for Newton steps, not a state to show as it is.
//
// Units: pressure in MPa, temperature in K, enthalpy in kJ/kg, entropy in kJ/(kg·K),
// specific volume in m³/kg.
//
// Each equation holds in its own subregion; elsewhere it is evaluated all the same, as an
// extrapolation (infinite or not a number where a base vanishes or turns negative). Reentrant:
// every function reads nothing but its arguments.

#include "equations/extended.h"

namespace mirelt {

// The boundaries the subregion choice compares with. They are doubles, as the inputs are, so
// that a boundary value typed exactly lands on its documented side.
inline constexpr double kRegion2aHighestPressure = 4;         // MPa: 2a up to here
inline constexpr double kB2bcLowestPressure = 6.546699678;    // MPa: B2bc meets p_s here
inline constexpr double kRegion2bLowestEntropy = 5.85;        // kJ/(kg·K): 2b from here
inline constexpr double kCriticalEntropy = 4.41202148223476;  // kJ/(kg·K): 3a up to here
inline constexpr double kRegion3SaturationLowestEnthalpy = 1670.858218;   // h'(623.15 K)
inline constexpr double kRegion3SaturationHighestEnthalpy = 2563.592004;  // h''(623.15 K)
inline constexpr double kRegion3SaturationLowestEntropy = 3.778281340;    // s'(623.15 K)
inline constexpr double kRegion3SaturationHighestEntropy = 5.210887825;   // s''(623.15 K)

// Region 1, liquid water.
Extended Region1BackwardTemperaturePH(Extended p, Extended h);
Extended Region1BackwardTemperaturePS(Extended p, Extended s);

// Region 2, steam: the B2bc line between 2b and 2c, both ways.
Extended B2bcPressure(Extended h);
Extended B2bcEnthalpy(Extended p);

enum class Region2Subregion { k2a, k2b, k2c };
// 2a up to 4 MPa. Above, by (p, h): 2b below the start of B2bc at 6.546699678 MPa, else 2b
// from h2bc(p) up, 2c below it; by (p, s): 2b from s = 5.85 up, 2c below.
Region2Subregion Region2SubregionPH(Extended p, Extended h);
Region2Subregion Region2SubregionPS(Extended p, Extended s);

Extended Region2aBackwardTemperaturePH(Extended p, Extended h);
Extended Region2bBackwardTemperaturePH(Extended p, Extended h);
Extended Region2cBackwardTemperaturePH(Extended p, Extended h);
Extended Region2aBackwardTemperaturePS(Extended p, Extended s);
Extended Region2bBackwardTemperaturePS(Extended p, Extended s);
Extended Region2cBackwardTemperaturePS(Extended p, Extended s);

// The equation of the pair's own subregion.
Extended Region2BackwardTemperaturePH(Extended p, Extended h);
Extended Region2BackwardTemperaturePS(Extended p, Extended s);

// Region 3, near-critical and supercritical: the line h3ab(p) between 3a and 3b.
Extended B3abEnthalpy(Extended p);

enum class Region3Subregion { k3a, k3b };
// By (p, h): 3a up to h3ab(p), 3b above; by (p, s): 3a up to the critical entropy, 3b above.
Region3Subregion Region3SubregionPH(Extended p, Extended h);
Region3Subregion Region3SubregionPS(Extended p, Extended s);

Extended Region3aBackwardTemperaturePH(Extended p, Extended h);
Extended Region3bBackwardTemperaturePH(Extended p, Extended h);
Extended Region3aBackwardVolumePH(Extended p, Extended h);
Extended Region3bBackwardVolumePH(Extended p, Extended h);
Extended Region3aBackwardTemperaturePS(Extended p, Extended s);
Extended Region3bBackwardTemperaturePS(Extended p, Extended s);
Extended Region3aBackwardVolumePS(Extended p, Extended s);
Extended Region3bBackwardVolumePS(Extended p, Extended s);

struct TemperatureVolume {
  Extended temperature;  // K
  Extended volume;       // m³/kg
};
// Both equations of the pair's own subregion.
TemperatureVolume Region3BackwardPH(Extended p, Extended h);
TemperatureVolume Region3BackwardPS(Extended p, Extended s);

// The saturation pressure along the region 3 part of the saturation line, both branches,
// from the enthalpy or entropy on the line; for h and s within the ranges above.
Extended Region3SaturationPressureH(Extended h);
Extended Region3SaturationPressureS(Extended s);

}  // namespace mirelt
