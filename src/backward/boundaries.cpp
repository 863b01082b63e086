#include <cmath>

#include "backward/backward.h"
#include "equations/term_sums.h"

namespace mirelt {
namespace {

// IF97 Table 19.
constexpr double kB2bc1 = 0.90584278514723e3;
constexpr double kB2bc2 = -0.67955786399241;
constexpr double kB2bc3 = 0.12809002730136e-3;
constexpr double kB2bc4 = 0.26526571908428e4;
constexpr double kB2bc5 = 0.45257578905948e1;

// Supplementary release on region 3, Table 2.
constexpr double kB3ab1 = 0.201464004206875e4;
constexpr double kB3ab2 = 0.374696550136983e1;
constexpr double kB3ab3 = -0.219921901054187e-1;
constexpr double kB3ab4 = 0.875131686009950e-4;

}  // namespace

Extended B2bcPressure(Extended h) { return kB2bc1 + kB2bc2 * h + kB2bc3 * Power<2>(h); }

Extended B2bcEnthalpy(Extended p) { return kB2bc4 + std::sqrt((p - kB2bc5) / kB2bc3); }

Extended B3abEnthalpy(Extended p) {
  return kB3ab1 + kB3ab2 * p + kB3ab3 * Power<2>(p) + kB3ab4 * Power<3>(p);
}

}  // namespace mirelt
