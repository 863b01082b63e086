#include <cmath>

#include "equations/equations.h"
#include "equations/fast_inversion.h"
#include "equations/pressure_bisection.h"
#include "equations/root_approach.h"

namespace mirelt {

// The bisection step by step, with the same midpoints, bounds, stop rule and cap; f is
// evaluated only at the midpoints whose side of the target the evaluations near the root do
// not already make certain.
std::optional<double> SolvePressureWith(KnownSigns& known, bool increasing) {
  ApproachRoot(known, increasing);
  const double target = known.Target();
  BisectionState state;
  for (int steps = 1;; ++steps) {
    // Only its sign matters where it is certain: it lies beyond the tolerance there.
    double d = known.CertainSide(state.x);
    if (d == 0) {
      d = static_cast<double>(static_cast<Extended>(known.Evaluate(state.x)) - target);
      if (!increasing) d = -d;
      if (std::fabs(d) < kBisectionTolerance) return state.x;
    } else if (!increasing) {
      d = -d;
    }
    if (!state.Advance<ReplayMidpoint>(d, steps)) return std::nullopt;
  }
}

// Any other function than the seven is bisected plainly.
std::optional<double> SolvePressure(bool increasing, SaturationFunction f, double target) {
  const auto pieces = MonotonePiecesOf(f);
  if (pieces.empty()) return SolvePressureByBisection(increasing, f, target);
  KnownSigns known(f, pieces, target);
  return SolvePressureWith(known, increasing);
}

}  // namespace mirelt
