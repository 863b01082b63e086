#include <cmath>

#include "regions/regions.h"

namespace mirelt {
namespace {

// IF97 Table 1.
constexpr double n1 = 0.34805185628969e3;
constexpr double n2 = -0.11671859879975e1;
constexpr double n3 = 0.10192970039326e-2;
constexpr double n4 = 0.57254459862746e3;
constexpr double n5 = 0.13918839778870e2;

}  // namespace

// IF97 Eq. 5 and 6, with π = p / 1 MPa and θ = T / 1 K.
Extended B23Pressure(Extended T) { return n1 + n2 * T + n3 * T * T; }

Extended B23Temperature(Extended p) { return n4 + std::sqrt((p - n5) / n3); }

}  // namespace mirelt
