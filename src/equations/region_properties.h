#pragma once

// What the derivatives of a region equation give at one state (p, T). Internal to the
// equations library.

#include "equations/extended.h"
#include "equations/gas_constant.h"

namespace mirelt {

struct RegionProperties {
  Extended volume;                 // m³/kg, bit for bit as the region's Volume function
  Extended isobaricHeatCapacity;   // kJ/(kg·K)
  Extended isochoricHeatCapacity;  // kJ/(kg·K)
  Extended volumeByPressure;       // (∂v/∂p)_T, m³/(kg·MPa)
  Extended speedOfSound;           // m/s; not a number where the extrapolation gives w² < 0
};

}  // namespace mirelt
