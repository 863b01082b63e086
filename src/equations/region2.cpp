#include "equations/region2.h"

#include <cmath>

#include "equations/coef_table.h"
#include "equations/equations.h"
#include "equations/integer_power.h"

namespace mirelt {
namespace {

constexpr int kRegion2Terms = kRegion2IdealTerms + kRegion2ResidualTerms;

// IF97 Table 10 (I = 0, J°, n°), then Table 11 (I, J, n).
// clang-format off
constexpr std::array<CoefRecord, kRegion2Terms> kRegion2Set{{
    {0, 0, -0.96927686500217e1},
    {0, 1, 0.10086655968018e2},
    {0, -5, -0.56087911283020e-2},
    {0, -4, 0.71452738081455e-1},
    {0, -3, -0.40710498223928},
    {0, -2, 0.14240819171444e1},
    {0, -1, -0.43839511319450e1},
    {0, 2, -0.28408632460772},
    {0, 3, 0.21268463753307e-1},
    {1, 0, -0.17731742473213e-2},
    {1, 1, -0.17834862292358e-1},
    {1, 2, -0.45996013696365e-1},
    {1, 3, -0.57581259083432e-1},
    {1, 6, -0.50325278727930e-1},
    {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},
    {2, 4, -0.39392777243355e-2},
    {2, 7, -0.43797295650573e-1},
    {2, 36, -0.26674547914087e-4},
    {3, 0, 0.20481737692309e-7},
    {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},
    {3, 6, -0.15033924542148e-2},
    {3, 35, -0.40668253562649e-1},
    {4, 1, -0.78847309559367e-9},
    {4, 2, 0.12790717852285e-7},
    {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},
    {6, 3, -0.16714766451061e-10},
    {6, 16, -0.21171472321355e-2},
    {6, 35, -0.23895741934104e2},
    {7, 0, -0.59059564324270e-17},
    {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1},
    {8, 8, 0.11256211360459e-10},
    {8, 36, -0.82311340897998e1},
    {9, 13, 0.19809712802088e-7},
    {10, 4, 0.10406965210174e-18},
    {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8},
    {16, 29, -0.80882908646985e-10},
    {16, 50, 0.10693031879409},
    {18, 57, -0.33662250574171},
    {20, 20, 0.89185845355421e-24},
    {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5},
    {21, 21, -0.59056029685639e-25},
    {22, 53, 0.37826947613457e-5},
    {23, 39, -0.12768608934681e-14},
    {24, 26, 0.73087610595061e-28},
    {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
}};
// clang-format on

constexpr Extended kReducingTemperature = 540.0L;
constexpr Extended kResidualTauShift = 0.5L;
constexpr Extended kGasConstant = 0.461526L;           // kJ/(kg·K)
constexpr Extended kGasConstantVolume = 0.000461526L;  // R / 1000: m³/kg from R·T/p, p in MPa

constexpr int kFirstResidual = kRegion2IdealTerms;
constexpr int kEndResidual = kRegion2Terms;

Extended ShiftedTau() { return CurrentTau - kResidualTauShift; }

// v = (R·T/p)·π·(γ°π + γʳπ), after PrepareRegion2(p, T).
Extended VolumeFrom(Extended gammaRPi, Extended p, Extended T) {
  const Extended gamma0Pi = Region2Gamma0Pi(CurrentPi);
  return (gamma0Pi + gammaRPi) * (kGasConstantVolume * T * CurrentPi) / p;
}

}  // namespace

void PrepareRegion2(Extended p, Extended T) {
  CurrentPi = p;  // the reducing pressure is 1 MPa
  CurrentTau = kReducingTemperature / T;
  if (CoefTable[kMarkerRecord].I != kRegion2Loaded) LoadCoefSet(kRegion2Set, kRegion2Loaded);
}

Extended Region2Gamma0(Extended pi, Extended tau) {
  const Extended sum = SumOverRecords(
      0, kRegion2IdealTerms, [=](const CoefRecord& c) { return IntPower(tau, c.J) * c.n; });
  return sum + std::log(pi);
}

Extended Region2Gamma0Pi(Extended pi) { return 1 / pi; }

Extended Region2Gamma0Tau(Extended tau) {
  return SumOverRecords(0, kRegion2IdealTerms, [=](const CoefRecord& c) {
    return IntPower(tau, c.J - 1) * (static_cast<Extended>(c.J) * c.n);
  });
}

Extended Region2GammaR(Extended pi, Extended c) {
  return SumOverRecords(kFirstResidual, kEndResidual, [=](const CoefRecord& r) {
    return (IntPower(pi, r.I) * r.n) * IntPower(c, r.J);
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
