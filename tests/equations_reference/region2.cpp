#include <cmath>

#include "equations/integer_power.h"
#include "equations/region2_coefficients.h"
#include "equations_reference/reference_equations.h"
#include "equations_reference/reference_table.h"

namespace mirelt::reference {
namespace {

constexpr Extended kReducingTemperature = 540.0L;
constexpr Extended kResidualTauShift = 0.5L;
constexpr Extended kGasConstant = 0.461526L;           // kJ/(kg·K)
constexpr Extended kGasConstantVolume = 0.000461526L;  // R / 1000: m³/kg from R·T/p, p in MPa

constexpr int kFirstResidual = kRegion2IdealTerms;
constexpr int kEndResidual = kRegion2Terms;

Extended ShiftedTau() { return CurrentTau - kResidualTauShift; }

Extended Region2Gamma0Pi(Extended pi) { return 1 / pi; }

// v = (R·T/p)·π·(γ°π + γʳπ), after PrepareRegion2(p, T).
Extended VolumeFrom(Extended gammaRPi, Extended p, Extended T) {
  const Extended gamma0Pi = Region2Gamma0Pi(CurrentPi);
  return (gamma0Pi + gammaRPi) * (kGasConstantVolume * T * CurrentPi) / p;
}

void PrepareRegion2(Extended p, Extended T) {
  CurrentPi = p;  // the reducing pressure is 1 MPa
  CurrentTau = kReducingTemperature / T;
  if (CoefTable[kMarkerRecord].I != kRegion2Loaded)
    reference::LoadCoefSet(kRegion2Set, kRegion2Loaded);
}

Extended Region2Gamma0Tau(Extended tau) {
  return SumOverRecords(0, kRegion2IdealTerms, [=](const CoefRecord& c) {
    return IntPower(tau, c.J - 1) * (static_cast<Extended>(c.J) * c.n);
  });
}

Extended Region2GammaRPi(Extended pi, Extended c) {
  return SumOverRecords(kFirstResidual, kEndResidual, [=](const CoefRecord& r) {
    return (IntPower(pi, r.I - 1) * (static_cast<Extended>(r.I) * r.n)) * IntPower(c, r.J);
  });
}

Extended Region2GammaRTau(Extended pi, Extended c) {
  return SumOverRecords(kFirstResidual, kEndResidual, [=](const CoefRecord& r) {
    return ((IntPower(pi, r.I) * r.n) * r.J) * IntPower(c, r.J - 1);
  });
}

SumAndTau Region2Gamma0AndTau(Extended pi, Extended tau) {
  SumAndTau sums = SumPairsOverRecords(0, kRegion2IdealTerms, [=](const CoefRecord& c) {
    return SumAndTau{IntPower(tau, c.J) * c.n,
                     IntPower(tau, c.J - 1) * (static_cast<Extended>(c.J) * c.n)};
  });
  sums.sum = sums.sum + std::log(pi);
  return sums;
}

SumAndTau Region2GammaRAndTau(Extended pi, Extended c) {
  return SumPairsOverRecords(kFirstResidual, kEndResidual, [=](const CoefRecord& r) {
    const Extended common = IntPower(pi, r.I) * r.n;
    return SumAndTau{common * IntPower(c, r.J), (common * r.J) * IntPower(c, r.J - 1)};
  });
}

Extended Region2Gamma0TauTau(Extended tau) {
  return SumOverRecords(0, kRegion2IdealTerms, [=](const CoefRecord& c) {
    return IntPower(tau, c.J - 2) * (static_cast<Extended>(c.J * (c.J - 1)) * c.n);
  });
}

// γʳππ, γʳττ and γʳπτ in one pass: each term's powers come from π^(I−2) and c^(J−2).
SecondDerivatives Region2ResidualSecondDerivatives(Extended pi, Extended c) {
  return SumSecondDerivativesOverRecords(kFirstResidual, kEndResidual, [=](const CoefRecord& r) {
    const Extended piI2 = IntPower(pi, r.I - 2);
    const Extended cJ2 = IntPower(c, r.J - 2);
    const Extended piI1 = piI2 * pi;
    const Extended cJ1 = cJ2 * c;
    return SecondDerivatives{(piI2 * (static_cast<Extended>(r.I * (r.I - 1)) * r.n)) * (cJ1 * c),
                             ((piI1 * pi * r.n) * (r.J * (r.J - 1))) * cJ2,
                             ((piI1 * (static_cast<Extended>(r.I) * r.n)) * r.J) * cJ1};
  });
}

}  // namespace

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

}  // namespace mirelt::reference
