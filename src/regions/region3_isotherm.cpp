#include "regions/region3_isotherm.h"

#include <cstddef>

#include "equations/term_sums.h"
#include "regions/constants.h"

namespace mirelt {

Region3Isotherm::Region3Isotherm(Extended T) : temperature_(T) {
  const Extended tau = kCriticalTemperature / T;
  ForEachTerm<kRegion3Set.size()>([&]<std::size_t i>() {
    constexpr TermRecord r = kRegion3Set[i];
    // Terms with I = 0 have no δ-derivative.
    if constexpr (r.I != 0) coefficients_[r.I] = coefficients_[r.I] + Power<r.J>(tau) * r.n;
  });
}

// δ·φδ = n1 + δ·Σ I·c_I·δ^(I−1) and δ²·φδδ = −n1 + δ²·Σ I·(I−1)·c_I·δ^(I−2).
PressureSlope Region3Isotherm::At(Extended rho) const {
  const Extended delta = rho / kCriticalDensity;
  Extended first = 0;
  Extended second = 0;
  for (int i = kRegion3HighestI; i >= 1; --i) {
    first = first * delta + coefficients_[i] * i;
    if (i >= 2) second = second * delta + coefficients_[i] * (i * (i - 1));
  }
  const Extended deltaPhiDelta = kLogCoefficient + delta * first;
  const Extended deltaSquaredPhiDeltaDelta = delta * delta * second - kLogCoefficient;
  return PressureSlope{
      rho * kGasConstantVolume * temperature_ * deltaPhiDelta,
      kGasConstantVolume * temperature_ * (2 * deltaPhiDelta + deltaSquaredPhiDeltaDelta)};
}

}  // namespace mirelt
