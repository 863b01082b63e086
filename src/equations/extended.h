#pragma once

#include <limits>

namespace mirelt {

// The equations compute in the x87 80-bit format (64-bit significand); the bisection
// relies on that precision to end.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits >= 64,
              "Extended must have at least a 64-bit significand");

}  // namespace mirelt
