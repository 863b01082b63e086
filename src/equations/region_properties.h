#pragma once

// What the derivatives of a region equation give at one state (p, T). Internal to the
// equations library.

#include "equations/extended.h"

namespace mirelt {

struct RegionProperties {
  Extended volume;                 // m³/kg, bit for bit as the region's Volume function
  Extended isobaricHeatCapacity;   // kJ/(kg·K)
  Extended isochoricHeatCapacity;  // kJ/(kg·K)
  Extended volumeByPressure;       // (∂v/∂p)_T, m³/(kg·MPa)
  Extended speedOfSound;           // m/s; not a number where the extrapolation gives w² < 0
};

// The IF97 gas constant in J/(kg·K): w² = R·T·(…) comes out in m²/s².
constexpr Extended kGasConstantForSound = 461.526L;

}  // namespace mirelt
