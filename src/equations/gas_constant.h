#pragma once

// IF97's specific gas constant in the three forms the region equations use. Internal to the
// equations library and the region libraries beside it.

#include "equations/extended.h"

namespace mirelt {

inline constexpr Extended kGasConstant = 0.461526L;  // kJ/(kg·K)
inline constexpr Extended kGasConstantVolume =
    0.000461526L;  // R / 1000: m³/kg from R·T/p, p in MPa
inline constexpr Extended kGasConstantForSound = 461.526L;  // J/(kg·K): w² = R·T·(…) in m²/s²

}  // namespace mirelt
