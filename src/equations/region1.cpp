#include "equations/region1.h"

#include <cmath>

#include "equations/coef_table.h"
#include "equations/equations.h"
#include "equations/integer_power.h"

namespace mirelt {
namespace {

// IF97 Table 2: I, J, n.
// clang-format off
constexpr std::array<CoefRecord, kRegion1Terms> kRegion1Set{{
    {0, -2, 0.14632971213167},
    {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},
    {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},
    {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},
    {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},
    {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},
    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},
    {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},
    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},
    {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},
    {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},
    {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},
    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},
    {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},
    {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18},
    {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},
    {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},
    {32, -41, -0.93537087292458e-25},
}};
// clang-format on

constexpr Extended kReducingPressure = 16.53L;
constexpr Extended kReducingTemperature = 1386.0L;
constexpr Extended kPiShift = 7.1L;
constexpr Extended kTauShift = 1.222L;
constexpr Extended kGasConstant = 0.461526L;           // kJ/(kg·K)
constexpr Extended kGasConstantVolume = 0.000461526L;  // R / 1000: m³/kg from R·T/p, p in MPa

Extended ShiftedPi() { return kPiShift - CurrentPi; }
Extended ShiftedTau() { return CurrentTau - kTauShift; }

// v = (R·T/p)·π·γπ, after PrepareRegion1(p, T).
Extended VolumeFrom(Extended gammaPi, Extended p, Extended T) {
  return gammaPi * (kGasConstantVolume * T * CurrentPi) / p;
}

}  // namespace

void PrepareRegion1(Extended p, Extended T) {
  CurrentPi = p / kReducingPressure;
  CurrentTau = kReducingTemperature / T;
  if (CoefTable[kMarkerRecord].I != kRegion1Loaded) LoadCoefSet(kRegion1Set, kRegion1Loaded);
}

Extended Region1Gamma(Extended a, Extended b) {
  return SumOverRecords(0, kRegion1Terms, [=](const CoefRecord& c) {
    return (IntPower(a, c.I) * c.n) * IntPower(b, c.J);
  });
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
