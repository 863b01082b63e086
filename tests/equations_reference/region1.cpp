#include <cmath>

#include "equations/integer_power.h"
#include "equations/region1_coefficients.h"
#include "equations_reference/reference_equations.h"
#include "equations_reference/reference_table.h"

namespace mirelt::reference {
namespace {

constexpr Extended kReducingPressure = kRegion1ReducingPressure;
constexpr Extended kReducingTemperature = kRegion1ReducingTemperature;
constexpr Extended kPiShift = kRegion1PiShift;
constexpr Extended kTauShift = kRegion1TauShift;
constexpr Extended kGasConstant = 0.461526L;           // kJ/(kg·K)
constexpr Extended kGasConstantVolume = 0.000461526L;  // R / 1000: m³/kg from R·T/p, p in MPa

Extended ShiftedPi() { return kPiShift - CurrentPi; }
Extended ShiftedTau() { return CurrentTau - kTauShift; }

// v = (R·T/p)·π·γπ, after PrepareRegion1(p, T).
Extended VolumeFrom(Extended gammaPi, Extended p, Extended T) {
  return gammaPi * (kGasConstantVolume * T * CurrentPi) / p;
}

void PrepareRegion1(Extended p, Extended T) {
  CurrentPi = p / kReducingPressure;
  CurrentTau = kReducingTemperature / T;
  if (CoefTable[kMarkerRecord].I != kRegion1Loaded)
    reference::LoadCoefSet(kRegion1Set, kRegion1Loaded);
}

// γπ = −Σ: each term is subtracted from the running sum (x − t is x + (−t) exactly).
Extended Region1GammaPi(Extended a, Extended b) {
  return SumOverRecords(0, kRegion1Terms, [=](const CoefRecord& c) {
    return -((IntPower(a, c.I - 1) * (static_cast<Extended>(c.I) * c.n)) * IntPower(b, c.J));
  });
}

Extended Region1GammaTau(Extended a, Extended b) {
  return SumOverRecords(0, kRegion1Terms, [=](const CoefRecord& c) {
    return ((IntPower(a, c.I) * c.n) * c.J) * IntPower(b, c.J - 1);
  });
}

SumAndTau Region1GammaAndTau(Extended a, Extended b) {
  return SumPairsOverRecords(0, kRegion1Terms, [=](const CoefRecord& c) {
    const Extended common = IntPower(a, c.I) * c.n;
    return SumAndTau{common * IntPower(b, c.J), (common * c.J) * IntPower(b, c.J - 1)};
  });
}

// Each π-derivative of (7.1 − π)^I brings a minus sign: γππ has none, γπτ has one.
// γππ, γττ and γπτ in one pass: each term's powers come from a^(I−2) and b^(J−2).
SecondDerivatives Region1SecondDerivatives(Extended a, Extended b) {
  return SumSecondDerivativesOverRecords(0, kRegion1Terms, [=](const CoefRecord& c) {
    const Extended aI2 = IntPower(a, c.I - 2);
    const Extended bJ2 = IntPower(b, c.J - 2);
    const Extended aI1 = aI2 * a;
    const Extended bJ1 = bJ2 * b;
    return SecondDerivatives{(aI2 * (static_cast<Extended>(c.I * (c.I - 1)) * c.n)) * (bJ1 * b),
                             ((aI1 * a * c.n) * (c.J * (c.J - 1))) * bJ2,
                             -(((aI1 * (static_cast<Extended>(c.I) * c.n)) * c.J) * bJ1)};
  });
}

}  // namespace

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

}  // namespace mirelt::reference
