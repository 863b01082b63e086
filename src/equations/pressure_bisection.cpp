#include "equations/pressure_bisection.h"

#include <cmath>

namespace mirelt {

std::optional<double> SolvePressureByBisection(bool increasing, SaturationFunction f,
                                               double target) {
  BisectionState state;
  for (int steps = 1;; ++steps) {
    const double fx = f(state.x);
    double d = static_cast<double>(static_cast<Extended>(fx) - target);
    if (!increasing) d = -d;
    if (std::fabs(d) < kBisectionTolerance) return state.x;
    if (!state.Advance(d, steps)) return std::nullopt;
  }
}

}  // namespace mirelt
