#pragma once

// Boiling water and dry saturated steam at one pressure, for the wet region of (p, h) and
// (p, s). Internal to the states library.

#include <optional>

#include "equations/extended.h"
#include "regions/regions.h"

namespace mirelt {

struct SaturatedPhases {
  Extended temperature;  // Tₛ(p), region 4
  PhaseProperties water;
  PhaseProperties steam;
};

// Above 16.529 MPa both phases are region 3 states at Tₛ(p), at the densities where region
// 3's pressure is p. None in the last 9 Pa below the critical pressure, where region 3 has
// no vapour root at Tₛ(p).
std::optional<SaturatedPhases> Region3SaturatedPhases(Extended p);

}  // namespace mirelt
