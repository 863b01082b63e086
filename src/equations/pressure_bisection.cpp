#include "equations/pressure_bisection.h"

#include <cmath>

namespace mirelt {

std::optional<double> SolvePressureByBisection(bool increasing, SaturationFunction f,
                                               double target) {
  double lower = kBisectionLowerEnd;
  double upper = kBisectionUpperEnd;
  double x = kBisectionStart;
  for (int steps = 1;; ++steps) {
    const double fx = f(x);
    double d = static_cast<double>(static_cast<Extended>(fx) - target);
    if (!increasing) d = -d;
    if (std::fabs(d) < kBisectionTolerance) return x;
    if (d < 0) lower = x;
    if (d > 0) upper = x;
    if (steps == kMaxBisectionSteps) return std::nullopt;
    const double next = BisectionMidpoint(lower, upper);
    if (next == x) return std::nullopt;  // the interval cannot shrink any more
    x = next;
  }
}

}  // namespace mirelt
