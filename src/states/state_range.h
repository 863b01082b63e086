#pragma once

// Where IF97 holds, as the state functions check their arguments. Internal to the states
// library.

#include <optional>

#include "equations/extended.h"
#include "states/states.h"
#include "transport/transport.h"

namespace mirelt {

// The boundaries are doubles, as the arguments are, so that a boundary typed exactly lies on
// the side IF97 gives it (the double nearest 273.15 is below the extended one); so are those
// of states.h and the critical point of transport.h.
inline constexpr double kRegion1HighestTemperature = 623.15;  // K, also region 3's lowest

// The temperatures IF97 covers at pressure p: up to 2273.15 K at 50 MPa and below, up to
// 1073.15 K above.
double HighestTemperatureAt(double p);

// Whether x lies in [lowest, highest]; false for NaN.
inline bool Within(Extended x, Extended lowest, Extended highest) {
  return x >= lowest && x <= highest;
}

}  // namespace mirelt
