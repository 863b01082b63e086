#include "regions/region3_root.h"

#include <cmath>
#include <limits>

#include "regions/constants.h"

namespace mirelt {
namespace {

// Every root in region 3 lies between these densities (kg/m³).
constexpr Extended kLowestDensity = 100.0L;
constexpr Extended kHighestDensity = 800.0L;
// The pressure's own rounding noise in extended precision is about 1e-16 of it.
constexpr Extended kTolerance = 1e-15L;
constexpr int kMostRounds = 100;
// The vapour side's upper end is searched down to this width.
constexpr Extended kNarrowestSpinodalBracket = 1e-12L * kCriticalDensity;

// Newton on f(ρ) = p(ρ, T) − p kept inside [a, b], starting from one end. The other end's
// sign is known to the caller (f(a) < 0 < f(b)); the start's is checked here, and a wrong
// one means that the bracket holds no root: p lies outside region 3's pressures at T. A
// Newton point is taken only inside the bracket and at most half the previous step;
// otherwise the bracket is halved. Convergence is tested before the bracket: a converged
// point may coincide with the end just set from x.
Extended SafeguardedNewton(Extended p, const Region3Isotherm& isotherm, Extended a, Extended b,
                           bool fromHigh) {
  Extended x = fromHigh ? b : a;
  Extended lastStep = b - a;
  for (int round = 0; round < kMostRounds; ++round) {
    const PressureSlope at = isotherm.At(x);
    const Extended f = at.pressure - p;
    if (f == 0) return x;
    if (round == 0 && (fromHigh ? f < 0 : f > 0)) break;
    if (f < 0) {
      a = x;
    } else {
      b = x;
    }
    Extended y = x;
    bool newton = false;
    if (at.pressureByDensity > 0) {
      y = x - f / at.pressureByDensity;
      if (std::fabs(y - x) <= kTolerance * x) return y;
      newton = a < y && y < b && std::fabs(y - x) <= lastStep / 2;
    }
    if (!newton) {
      y = (a + b) / 2;
      if (b - a <= kTolerance * b) return y;
    }
    lastStep = std::fabs(y - x);
    x = y;
  }
  return std::numeric_limits<Extended>::quiet_NaN();
}

}  // namespace

Extended Region3MidPressure(const Region3Isotherm& isotherm) {
  return isotherm.At(kCriticalDensity).pressure;
}

Extended Region3LiquidRoot(Extended p, const Region3Isotherm& isotherm, Extended mid) {
  if (p == mid) return kCriticalDensity;
  return SafeguardedNewton(p, isotherm, kCriticalDensity, kHighestDensity, true);
}

// Below T_c and above p(322 kg/m³, T), 322 kg/m³ lies past the isotherm's maximum: halve
// towards the maximum until a density whose pressure reaches p, which bounds the one root
// on the rising side.
std::optional<Extended> Region3VapourRoot(Extended p, const Region3Isotherm& isotherm,
                                          Extended mid) {
  if (p < mid) return SafeguardedNewton(p, isotherm, kLowestDensity, kCriticalDensity, false);
  Extended left = kLowestDensity;
  Extended right = kCriticalDensity;
  while (right - left >= kNarrowestSpinodalBracket) {
    const Extended middle = (left + right) / 2;
    const PressureSlope at = isotherm.At(middle);
    if (at.pressure >= p) return SafeguardedNewton(p, isotherm, kLowestDensity, middle, false);
    if (at.pressureByDensity > 0) {
      left = middle;
    } else {
      right = middle;
    }
  }
  return std::nullopt;
}

}  // namespace mirelt
