#pragma once

// Cheap evaluations close to the root on both sides, so that the bisection's midpoints far
// from it need no evaluation of their own. Internal to SolvePressure.

#include "equations/known_signs.h"

namespace mirelt {

// Evaluates f at a few points found by secant steps in ln p from a table of first guesses,
// then at one point on each side of the estimated root, in every monotone piece of the half
// of the interval that the bisection searches where the table shows the target crossed;
// where it does not, at the piece's end nearest to the target.
void ApproachRoot(KnownSigns& known, bool increasing);

}  // namespace mirelt
