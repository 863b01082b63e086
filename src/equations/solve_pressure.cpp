#include <cmath>

#include "equations/equations.h"

namespace mirelt {
namespace {

constexpr double kLowerEnd = 0.0006228;  // MPa
constexpr double kUpperEnd = 22.5865;    // MPa, a little above the critical point
constexpr double kStart = 1.0;           // MPa, the first pressure evaluated
constexpr Extended kTolerance = 1e-12L;  // absolute, in f's unit
constexpr Extended kHalving = 0.5L;
// The bisection reaches two adjacent doubles within about 64 halvings; a target that is
// still missed by then has no solution in the selected half-interval.
constexpr int kMaxEvaluations = 200;

}  // namespace

std::optional<double> SolvePressure(bool increasing, SaturationFunction f, double target) {
  double lower = kLowerEnd;
  double upper = kUpperEnd;
  double x = kStart;
  for (int evaluations = 1;; ++evaluations) {
    const double fx = f(x);
    double d = static_cast<double>(static_cast<Extended>(fx) - target);
    if (!increasing) d = -d;
    if (std::fabs(d) < kTolerance) return x;
    if (d < 0) lower = x;
    if (d > 0) upper = x;
    if (evaluations == kMaxEvaluations) return std::nullopt;
    const double next = static_cast<double>((static_cast<Extended>(lower) + upper) * kHalving);
    if (next == x) return std::nullopt;  // the interval cannot shrink any more
    x = next;
  }
}

}  // namespace mirelt
