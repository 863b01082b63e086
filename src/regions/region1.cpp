#include <cmath>
#include <cstddef>

#include "equations/region1_coefficients.h"
#include "regions/constants.h"
#include "regions/powers.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

constexpr Extended kReducingPressure = kRegion1ReducingPressure;
constexpr Extended kReducingTemperature = kRegion1ReducingTemperature;
constexpr Extended kPiShift = kRegion1PiShift;
constexpr Extended kTauShift = kRegion1TauShift;

// γ and its derivatives. Each π-derivative of (7.1 − π)^I brings a minus sign.
struct Region1Derivatives {
  Extended gamma = 0;
  Extended pi = 0;
  Extended tau = 0;
  Extended piPi = 0;
  Extended tauTau = 0;
  Extended piTau = 0;
};

// One pass with a = 7.1 − π and b = τ − 1.222. Every sum is of the terms t = n·a^I·b^J times
// an integer, the derivative times its powers of a and b (a·Σ n·I·a^(I−1)·b^J = Σ I·t, and
// so on): each term costs one product of powers, and the powers of a and b that the
// derivatives take off come off once, at the end.
template <bool kAll>
Region1Derivatives SumRegion1(Extended a, Extended b) {
  const Extended inverseB = 1 / b;
  Extended gamma = 0, pi = 0, tau = 0, piPi = 0, tauTau = 0, piTau = 0;
  ForEachTerm<kRegion1Terms>([&]<std::size_t i>() {
    constexpr TermRecord r = kRegion1Set[i];
    const Extended t = (Power<r.I>(a) * r.n) * PowerOf<r.J>(b, inverseB);
    gamma = gamma + t;
    if constexpr (r.J != 0) tau = tau + t * r.J;
    if constexpr (r.J * (r.J - 1) != 0) tauTau = tauTau + t * (r.J * (r.J - 1));
    if constexpr (kAll) {
      if constexpr (r.I != 0) pi = pi - t * r.I;
      if constexpr (r.I > 1) piPi = piPi + t * (r.I * (r.I - 1));
      if constexpr (r.I * r.J != 0) piTau = piTau - t * (r.I * r.J);
    }
  });
  Region1Derivatives d;
  d.gamma = gamma;
  d.tau = tau * inverseB;
  d.tauTau = tauTau * (inverseB * inverseB);
  if constexpr (kAll) {
    d.pi = pi / a;
    d.piPi = piPi / (a * a);
    d.piTau = piTau * inverseB / a;
  }
  return d;
}

}  // namespace

// IF97 Table 3.
PhaseProperties Region1At(Extended p, Extended T) {
  const Extended pi = p / kReducingPressure;
  const Extended tau = kReducingTemperature / T;
  const Region1Derivatives g = SumRegion1<true>(kPiShift - pi, tau - kTauShift);
  const Extended tauSquaredGammaTauTau = tau * tau * g.tauTau;
  const Extended x = g.pi - tau * g.piTau;
  PhaseProperties r;
  r.pressure = p;
  r.temperature = T;
  r.volume = g.pi * (kGasConstantVolume * T * pi) / p;
  r.density = 1 / r.volume;
  r.enthalpy = g.tau * (kGasConstant * T * tau);
  r.entropy = (tau * g.tau - g.gamma) * kGasConstant;
  r.internalEnergy = (tau * g.tau - pi * g.pi) * (kGasConstant * T);
  r.isobaricHeatCapacity = -tauSquaredGammaTauTau * kGasConstant;
  r.isochoricHeatCapacity = (x * x / g.piPi - tauSquaredGammaTauTau) * kGasConstant;
  r.speedOfSound = std::sqrt(kGasConstantForSound * T * (g.pi * g.pi) /
                             (x * x / tauSquaredGammaTauTau - g.piPi));
  r.densityByPressure = -r.density * pi * g.piPi / (p * g.pi);
  return r;
}

Caloric Region1Caloric(Extended p, Extended T) {
  const Extended pi = p / kReducingPressure;
  const Extended tau = kReducingTemperature / T;
  const Region1Derivatives g = SumRegion1<false>(kPiShift - pi, tau - kTauShift);
  return Caloric{g.tau * (kGasConstant * T * tau), (tau * g.tau - g.gamma) * kGasConstant,
                 -(tau * tau * g.tauTau) * kGasConstant};
}

}  // namespace mirelt
