#include "equations/region1.h"

#include <cmath>

#include "equations/coef_table.h"
#include "equations/equations.h"
#include "equations/gas_constant.h"
#include "equations/region1_coefficients.h"
#include "equations/term_sums.h"

namespace mirelt {
namespace {

constexpr Extended kReducingPressure = kRegion1ReducingPressure;
constexpr Extended kReducingTemperature = kRegion1ReducingTemperature;
constexpr Extended kPiShift = kRegion1PiShift;
constexpr Extended kTauShift = kRegion1TauShift;

Extended ShiftedPi() { return kPiShift - CurrentPi; }
Extended ShiftedTau() { return CurrentTau - kTauShift; }

// v = (R·T/p)·π·γπ, after PrepareRegion1(p, T).
Extended VolumeFrom(Extended gammaPi, Extended p, Extended T) {
  return gammaPi * (kGasConstantVolume * T * CurrentPi) / p;
}

// Each sum runs over the compile-time set in record order, with every term's powers written
// out for its exponents: the products and brackets of the loop over the working table, so
// the same bits, with the squares and reciprocals that neighbouring terms share computed once.

// Each π-derivative of (7.1 − π)^I brings a minus sign: γππ has none, γπτ has one. Each
// term's powers come from a^(I−2) and b^(J−2). The three sums are kept out of line: inlined
// side by side they share their powers through 80-bit spills, measured slower than
// computing the powers again in each.

[[gnu::noinline]] Extended GammaPiPi(Extended a, Extended b) {
  return FoldTerms<kRegion1Terms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion1Set[i];
    const Extended aI2 = Power<c.I - 2>(a);
    const Extended bJ1 = Power<c.J - 2>(b) * b;
    return (aI2 * (static_cast<Extended>(c.I * (c.I - 1)) * c.n)) * (bJ1 * b);
  });
}

[[gnu::noinline]] Extended GammaTauTau(Extended a, Extended b) {
  return FoldTerms<kRegion1Terms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion1Set[i];
    const Extended aI1 = Power<c.I - 2>(a) * a;
    const Extended bJ2 = Power<c.J - 2>(b);
    return ((aI1 * a * c.n) * (c.J * (c.J - 1))) * bJ2;
  });
}

[[gnu::noinline]] Extended GammaPiTau(Extended a, Extended b) {
  return FoldTerms<kRegion1Terms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion1Set[i];
    const Extended aI1 = Power<c.I - 2>(a) * a;
    const Extended bJ1 = Power<c.J - 2>(b) * b;
    return -(((aI1 * (static_cast<Extended>(c.I) * c.n)) * c.J) * bJ1);
  });
}

}  // namespace

void PrepareRegion1(Extended p, Extended T) {
  CurrentPi = p / kReducingPressure;
  CurrentTau = kReducingTemperature / T;
  if (CoefTable[kMarkerRecord].I != kRegion1Loaded) LoadCoefSet(kRegion1Set, kRegion1Loaded);
}

Extended Region1Gamma(Extended a, Extended b) {
  return FoldTerms<kRegion1Terms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion1Set[i];
    return (Power<c.I>(a) * c.n) * Power<c.J>(b);
  });
}

// γπ = −Σ: each term is subtracted from the running sum (x − t is x + (−t) exactly).
Extended Region1GammaPi(Extended a, Extended b) {
  return FoldTerms<kRegion1Terms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion1Set[i];
    return -((Power<c.I - 1>(a) * (static_cast<Extended>(c.I) * c.n)) * Power<c.J>(b));
  });
}

Extended Region1GammaTau(Extended a, Extended b) {
  return FoldTerms<kRegion1Terms>([=]<std::size_t i>() {
    constexpr CoefRecord c = kRegion1Set[i];
    return ((Power<c.I>(a) * c.n) * c.J) * Power<c.J - 1>(b);
  });
}

// Two passes: one unrolled pass with both running sums was measured slower, its products
// spilled as 80-bit values.
SumAndTau Region1GammaAndTau(Extended a, Extended b) {
  return SumAndTau{Region1Gamma(a, b), Region1GammaTau(a, b)};
}

SecondDerivatives Region1SecondDerivatives(Extended a, Extended b) {
  return SecondDerivatives{GammaPiPi(a, b), GammaTauTau(a, b), GammaPiTau(a, b)};
}

Extended Region1Volume(Extended p, Extended T) {
  PrepareRegion1(p, T);
  const Extended gammaPi = Region1GammaPi(ShiftedPi(), ShiftedTau());
  return VolumeFrom(gammaPi, p, T);
}

Extended Region1Enthalpy(Extended p, Extended T) {
  PrepareRegion1(p, T);
  const Extended gammaTau = Region1GammaTau(ShiftedPi(), ShiftedTau());
  return gammaTau * (kGasConstant * T * CurrentTau);
}

Extended Region1Entropy(Extended p, Extended T) {
  PrepareRegion1(p, T);
  const SumAndTau gamma = Region1GammaAndTau(ShiftedPi(), ShiftedTau());
  return (CurrentTau * gamma.tau - gamma.sum) * kGasConstant;
}

// IF97 Table 3. Nothing is guarded: beyond 623.15 K a zero or a sign change of a sum shows
// as an infinite or odd value, never as a quiet substitute.
RegionProperties Region1Properties(Extended p, Extended T) {
  PrepareRegion1(p, T);
  const Extended a = ShiftedPi();
  const Extended b = ShiftedTau();
  const Extended gammaPi = Region1GammaPi(a, b);
  const SecondDerivatives second = Region1SecondDerivatives(a, b);
  const Extended gammaPiPi = second.piPi;
  const Extended gammaTauTau = second.tauTau;
  const Extended gammaPiTau = second.piTau;
  const Extended tauSquaredGammaTauTau = CurrentTau * CurrentTau * gammaTauTau;
  const Extended x = gammaPi - CurrentTau * gammaPiTau;
  RegionProperties r;
  r.volume = VolumeFrom(gammaPi, p, T);
  r.isobaricHeatCapacity = -tauSquaredGammaTauTau * kGasConstant;
  r.isochoricHeatCapacity = (x * x / gammaPiPi - tauSquaredGammaTauTau) * kGasConstant;
  r.volumeByPressure = kGasConstantVolume * T * gammaPiPi / (kReducingPressure * kReducingPressure);
  r.speedOfSound = std::sqrt(kGasConstantForSound * T * (gammaPi * gammaPi) /
                             (x * x / tauSquaredGammaTauTau - gammaPiPi));
  return r;
}

Extended Region1IsobaricHeatCapacity(Extended p, Extended T) {
  return Region1Properties(p, T).isobaricHeatCapacity;
}
Extended Region1IsochoricHeatCapacity(Extended p, Extended T) {
  return Region1Properties(p, T).isochoricHeatCapacity;
}
Extended Region1VolumeByPressure(Extended p, Extended T) {
  return Region1Properties(p, T).volumeByPressure;
}
Extended Region1SpeedOfSound(Extended p, Extended T) {
  return Region1Properties(p, T).speedOfSound;
}

}  // namespace mirelt
