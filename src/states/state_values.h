#pragma once

// From a region's properties, or from the two saturated phases, to the State a caller
// gets: each value rounded to double once. Internal to the states library.

#include "regions/regions.h"
#include "states/states.h"

namespace mirelt {

// A single-phase state of `region` (1, 2, 3 or 5) at the given pressure p: region 3's
// equation gives p back only to its rounding.
State SinglePhaseState(double p, int region, const PhaseProperties& phase);

// The mixture of dryness x of boiling water and dry saturated steam at pressure p.
State WetState(double p, Extended T, const PhaseProperties& water, const PhaseProperties& steam,
               Extended x);

}  // namespace mirelt
