#pragma once

// Where IF97 holds, as the state functions check their arguments. Internal to the states
// library.

#include <optional>

#include "equations/extended.h"
#include "states/states.h"

namespace mirelt {

inline constexpr Extended kRegion1HighestTemperature = 623.15L;  // K, also region 3's lowest
inline constexpr Extended kRegion2HighestTemperature = 1073.15L;  // K, region 5 above
inline constexpr Extended kLowestTemperatureOfIF97 = 273.15L;     // K
inline constexpr Extended kHighestTemperatureOfIF97 = 2273.15L;   // K
inline constexpr Extended kCriticalTemperatureOfIF97 = 647.096L;  // K
inline constexpr Extended kCriticalPressureOfIF97 = 22.064L;      // MPa
inline constexpr Extended kCriticalDensityOfIF97 = 322.0L;        // kg/m³

// A pressure outside kLowestPressure … kHighestPressure, or not a number.
std::optional<Refusal> PressureRefusal(double p);

// The temperatures IF97 covers at pressure p: up to 2273.15 K at 50 MPa and below, up to
// 1073.15 K above.
Extended HighestTemperatureAt(double p);

// Whether x lies in [lowest, highest]; false for NaN.
inline bool Within(Extended x, Extended lowest, Extended highest) {
  return x >= lowest && x <= highest;
}

}  // namespace mirelt
