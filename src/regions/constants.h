#pragma once

// IF97's constants, in extended precision. Internal to the regions library.

#include "equations/extended.h"
#include "equations/gas_constant.h"

namespace mirelt {

constexpr Extended kCriticalTemperature = 647.096L;  // K
constexpr Extended kCriticalDensity = 322.0L;        // kg/m³

}  // namespace mirelt
