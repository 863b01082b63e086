#pragma once

// IF97's constants, in extended precision. Internal to the regions library.

#include "equations/extended.h"

namespace mirelt {

constexpr Extended kGasConstant = 0.461526L;              // R, kJ/(kg·K)
constexpr Extended kGasConstantVolume = 0.000461526L;     // R / 1000: m³/kg from R·T/p, p in MPa
constexpr Extended kGasConstantForSound = 461.526L;       // R in J/(kg·K): w² in m²/s²
constexpr Extended kCriticalTemperature = 647.096L;       // K
constexpr Extended kCriticalDensity = 322.0L;             // kg/m³
constexpr Extended kRegion1HighestTemperature = 623.15L;  // K, the boundary with region 3

}  // namespace mirelt
