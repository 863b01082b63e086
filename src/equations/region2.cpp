#include "equations/region2.h"

#include <cmath>

#include "equations/coef_table.h"
#include "equations/equations.h"
#include "equations/gas_constant.h"
#include "equations/region2_coefficients.h"
#include "equations/term_sums.h"

namespace mirelt {
namespace {

constexpr Extended kReducingTemperature = 540.0L;
constexpr Extended kResidualTauShift = 0.5L;

constexpr int kFirstResidual = kRegion2IdealTerms;

Extended ShiftedTau() { return CurrentTau - kResidualTauShift; }

// v = (R·T/p)·π·(γ°π + γʳπ), after PrepareRegion2(p, T).
Extended VolumeFrom(Extended gammaRPi, Extended p, Extended T) {
  const Extended gamma0Pi = Region2Gamma0Pi(CurrentPi);
  return (gamma0Pi + gammaRPi) * (kGasConstantVolume * T * CurrentPi) / p;
}

// Each sum runs over its part of the compile-time set in record order, with every term's
// powers written out for its exponents: the products and brackets of the loop over the
// working table, so the same bits, with the squares and reciprocals that neighbouring terms
// share computed once.

// γʳππ, γʳττ and γʳπτ: each term's powers come from π^(I−2) and c^(J−2). The three sums are
// kept out of line: inlined side by side they share their powers through 80-bit spills,
// measured slower than computing the powers again in each.

[[gnu::noinline]] Extended GammaRPiPi(Extended pi, Extended c) {
  return FoldTerms<kRegion2ResidualTerms>([=]<std::size_t i>() {
    constexpr CoefRecord r = kRegion2Set[kFirstResidual + i];
    const Extended piI2 = Power<r.I - 2>(pi);
    const Extended cJ1 = Power<r.J - 2>(c) * c;
    return (piI2 * (static_cast<Extended>(r.I * (r.I - 1)) * r.n)) * (cJ1 * c);
  });
}

[[gnu::noinline]] Extended GammaRTauTau(Extended pi, Extended c) {
  return FoldTerms<kRegion2ResidualTerms>([=]<std::size_t i>() {
    constexpr CoefRecord r = kRegion2Set[kFirstResidual + i];
    const Extended piI1 = Power<r.I - 2>(pi) * pi;
    const Extended cJ2 = Power<r.J - 2>(c);
    return ((piI1 * pi * r.n) * (r.J * (r.J - 1))) * cJ2;
  });
}

[[gnu::noinline]] Extended GammaRPiTau(Extended pi, Extended c) {
  return FoldTerms<kRegion2ResidualTerms>([=]<std::size_t i>() {
    constexpr CoefRecord r = kRegion2Set[kFirstResidual + i];
    const Extended piI1 = Power<r.I - 2>(pi) * pi;
    const Extended cJ1 = Power<r.J - 2>(c) * c;
    return ((piI1 * (static_cast<Extended>(r.I) * r.n)) * r.J) * cJ1;
  });
}

}  // namespace

void PrepareRegion2(Extended p, Extended T) {
  CurrentPi = p;  // the reducing pressure is 1 MPa
  CurrentTau = kReducingTemperature / T;
  if (CoefTable[kMarkerRecord].I != kRegion2Loaded) LoadCoefSet(kRegion2Set, kRegion2Loaded);
}

Extended Region2Gamma0(Extended pi, Extended tau) {
  const Extended sum = FoldTerms<kRegion2IdealTerms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion2Set[i];
    return Power<c.J>(tau) * c.n;
  });
  return sum + std::log(pi);
}

Extended Region2Gamma0Pi(Extended pi) { return 1 / pi; }

Extended Region2Gamma0Tau(Extended tau) {
  return FoldTerms<kRegion2IdealTerms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion2Set[i];
    return Power<c.J - 1>(tau) * (static_cast<Extended>(c.J) * c.n);
  });
}

Extended Region2GammaR(Extended pi, Extended c) {
  return FoldTerms<kRegion2ResidualTerms>([=]<std::size_t i>() {
    constexpr CoefRecord r = kRegion2Set[kFirstResidual + i];
    return (Power<r.I>(pi) * r.n) * Power<r.J>(c);
  });
}

Extended Region2GammaRPi(Extended pi, Extended c) {
  return FoldTerms<kRegion2ResidualTerms>([=]<std::size_t i>() {
    constexpr CoefRecord r = kRegion2Set[kFirstResidual + i];
    return (Power<r.I - 1>(pi) * (static_cast<Extended>(r.I) * r.n)) * Power<r.J>(c);
  });
}

Extended Region2GammaRTau(Extended pi, Extended c) {
  return FoldTerms<kRegion2ResidualTerms>([=]<std::size_t i>() {
    constexpr CoefRecord r = kRegion2Set[kFirstResidual + i];
    return ((Power<r.I>(pi) * r.n) * r.J) * Power<r.J - 1>(c);
  });
}

// Two passes each: one unrolled pass with both running sums was measured slower, its
// products spilled as 80-bit values.
SumAndTau Region2Gamma0AndTau(Extended pi, Extended tau) {
  return SumAndTau{Region2Gamma0(pi, tau), Region2Gamma0Tau(tau)};
}

SumAndTau Region2GammaRAndTau(Extended pi, Extended c) {
  return SumAndTau{Region2GammaR(pi, c), Region2GammaRTau(pi, c)};
}

Extended Region2Gamma0TauTau(Extended tau) {
  return FoldTerms<kRegion2IdealTerms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion2Set[i];
    return Power<c.J - 2>(tau) * (static_cast<Extended>(c.J * (c.J - 1)) * c.n);
  });
}

SecondDerivatives Region2ResidualSecondDerivatives(Extended pi, Extended c) {
  return SecondDerivatives{GammaRPiPi(pi, c), GammaRTauTau(pi, c), GammaRPiTau(pi, c)};
}

Extended Region2Volume(Extended p, Extended T) {
  PrepareRegion2(p, T);
  const Extended gammaRPi = Region2GammaRPi(CurrentPi, ShiftedTau());
  return VolumeFrom(gammaRPi, p, T);
}

Extended Region2Enthalpy(Extended p, Extended T) {
  PrepareRegion2(p, T);
  const Extended gamma0Tau = Region2Gamma0Tau(CurrentTau);
  const Extended gammaRTau = Region2GammaRTau(CurrentPi, ShiftedTau());
  return (gamma0Tau + gammaRTau) * (kGasConstant * T * CurrentTau);
}

Extended Region2Entropy(Extended p, Extended T) {
  PrepareRegion2(p, T);
  const SumAndTau ideal = Region2Gamma0AndTau(CurrentPi, CurrentTau);
  const SumAndTau residual = Region2GammaRAndTau(CurrentPi, ShiftedTau());
  return (CurrentTau * (ideal.tau + residual.tau) - (ideal.sum + residual.sum)) * kGasConstant;
}

// IF97 Table 12, with γ°ππ = −1/π² and γ°πτ = 0. Nothing is guarded: beyond 623.15 K a zero
// or a sign change of a sum shows as an infinite or odd value, never as a quiet substitute.
RegionProperties Region2Properties(Extended p, Extended T) {
  PrepareRegion2(p, T);
  const Extended pi = CurrentPi;
  const Extended tau = CurrentTau;
  const Extended c = ShiftedTau();
  const Extended gammaRPi = Region2GammaRPi(pi, c);
  const SecondDerivatives residual = Region2ResidualSecondDerivatives(pi, c);
  const Extended gammaRPiPi = residual.piPi;
  const Extended gammaRPiTau = residual.piTau;
  const Extended tauSquaredGammaTauTau = tau * tau * (Region2Gamma0TauTau(tau) + residual.tauTau);
  const Extended piGammaRPi = pi * gammaRPi;
  const Extended x = 1 + piGammaRPi - tau * pi * gammaRPiTau;
  const Extended y = 1 - pi * pi * gammaRPiPi;
  RegionProperties r;
  r.volume = VolumeFrom(gammaRPi, p, T);
  r.isobaricHeatCapacity = -tauSquaredGammaTauTau * kGasConstant;
  r.isochoricHeatCapacity = (-tauSquaredGammaTauTau - x * x / y) * kGasConstant;
  r.volumeByPressure = kGasConstantVolume * T * (gammaRPiPi - 1 / (pi * pi));
  r.speedOfSound =
      std::sqrt(kGasConstantForSound * T * (1 + 2 * piGammaRPi + piGammaRPi * piGammaRPi) /
                (y + x * x / tauSquaredGammaTauTau));
  return r;
}

Extended Region2IsobaricHeatCapacity(Extended p, Extended T) {
  return Region2Properties(p, T).isobaricHeatCapacity;
}
Extended Region2IsochoricHeatCapacity(Extended p, Extended T) {
  return Region2Properties(p, T).isochoricHeatCapacity;
}
Extended Region2VolumeByPressure(Extended p, Extended T) {
  return Region2Properties(p, T).volumeByPressure;
}
Extended Region2SpeedOfSound(Extended p, Extended T) {
  return Region2Properties(p, T).speedOfSound;
}

}  // namespace mirelt
