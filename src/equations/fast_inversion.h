#pragma once

// SolvePressure's bisection over what the evaluations near the root already tell. Internal;
// tests call it to count the evaluations.

#include <optional>

#include "equations/known_signs.h"

namespace mirelt {

// The plain bisection's result for the function and target of `known`, evaluating f only
// where its side of the target is not already certain.
std::optional<double> SolvePressureWith(KnownSigns& known, bool increasing);

}  // namespace mirelt
