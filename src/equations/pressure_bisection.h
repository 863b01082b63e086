#pragma once

// The bisection that inverts a saturation-line function, as plainly as it is defined. It is
// the reference: SolvePressure must return exactly what it returns. Internal.

#include <optional>

#include "equations/equations.h"

namespace mirelt {

inline constexpr double kBisectionLowerEnd = 0.0006228;  // MPa
inline constexpr double kBisectionUpperEnd = 22.5865;    // MPa, a little above the critical point
inline constexpr double kBisectionStart = 1.0;           // MPa, the first pressure evaluated
inline constexpr Extended kBisectionTolerance = 1e-12L;  // absolute, in f's unit
// The bisection reaches two adjacent doubles within about 64 halvings; a target that is
// still missed by then has no solution in the selected half-interval.
inline constexpr int kMaxBisectionSteps = 200;

// (lower + upper) × 0.5, rounded to double.
inline double BisectionMidpoint(double lower, double upper) {
  return static_cast<double>((static_cast<Extended>(lower) + upper) * 0.5L);
}

// BisectionMidpoint's value, bit for bit, mostly without the x87 unit. For positive ends
// less than 2^10 apart the extended sum is exact (it needs at most 64 significant bits):
// rounding it to double is what the double sum does, and halving is exact either way.
inline double ReplayMidpoint(double lower, double upper) {
  if (upper < 1024 * lower) return (lower + upper) * 0.5;
  return BisectionMidpoint(lower, upper);
}

// The bisection's interval and the pressure it looks at.
struct BisectionState {
  double lower = kBisectionLowerEnd;
  double upper = kBisectionUpperEnd;
  double x = kBisectionStart;

  // Moves on after step number `steps`, whose d told the side of the solution (negative:
  // above x, positive: below it). False when the bisection stops without a value: after the
  // last step allowed, or when the interval cannot shrink any more.
  template <double (*Midpoint)(double, double) = BisectionMidpoint>
  bool Advance(double d, int steps) {
    if (d < 0) lower = x;
    if (d > 0) upper = x;
    if (steps == kMaxBisectionSteps) return false;
    const double next = Midpoint(lower, upper);
    if (next == x) return false;
    x = next;
    return true;
  }
};

// Evaluates f at every midpoint.
std::optional<double> SolvePressureByBisection(bool increasing, SaturationFunction f,
                                               double target);

}  // namespace mirelt
