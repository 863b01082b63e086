#include <cmath>

#include "equations/equations.h"
#include "equations/known_signs.h"
#include "equations/pressure_bisection.h"
#include "equations/root_approach.h"

namespace mirelt {

// The bisection step by step, with the same midpoints, bounds, stop rule and cap; f is
// evaluated only at the midpoints whose side of the target the evaluations near the root do
// not already make certain. Any other function than the seven is bisected plainly.
std::optional<double> SolvePressure(bool increasing, SaturationFunction f, double target) {
  auto pieces = MonotonePiecesOf(f);
  if (pieces.empty()) return SolvePressureByBisection(increasing, f, target);
  KnownSigns known(f, std::move(pieces), target);
  ApproachRoot(known, f, increasing);

  double lower = kBisectionLowerEnd;
  double upper = kBisectionUpperEnd;
  double x = kBisectionStart;
  for (int steps = 1;; ++steps) {
    // Only its sign matters where it is certain: it lies beyond the tolerance there.
    double d = known.CertainSide(x);
    if (d == 0) {
      d = static_cast<double>(static_cast<Extended>(known.Evaluate(x)) - target);
      if (!increasing) d = -d;
      if (std::fabs(d) < kBisectionTolerance) return x;
    } else if (!increasing) {
      d = -d;
    }
    if (d < 0) lower = x;
    if (d > 0) upper = x;
    if (steps == kMaxBisectionSteps) return std::nullopt;
    const double next = BisectionMidpoint(lower, upper);
    if (next == x) return std::nullopt;  // the interval cannot shrink any more
    x = next;
  }
}

}  // namespace mirelt
