#include <cmath>
#include <cstddef>

#include "equations/region1_coefficients.h"
#include "equations/term_sums.h"
#include "regions/constants.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

constexpr Extended kReducingPressure = 16.53L;
constexpr Extended kReducingTemperature = 1386.0L;
constexpr Extended kPiShift = 7.1L;
constexpr Extended kTauShift = 1.222L;

struct Region1Sums {
  Extended gamma = 0;
  Extended pi = 0;
  Extended tau = 0;
  Extended piPi = 0;
  Extended tauTau = 0;
  Extended piTau = 0;
};

// γ and its derivatives in one pass, with a = 7.1 − π and b = τ − 1.222. Each term is
// written as the saturation-line code of region 1 writes it, so the same state gives the
// same bits; each π-derivative of (7.1 − π)^I brings a minus sign.
template <bool kAll>
Region1Sums SumRegion1(Extended a, Extended b) {
  Region1Sums s;
  ForEachTerm<kRegion1Terms>([&]<std::size_t i>() {
    constexpr TermRecord r = kRegion1Set[i];
    const Extended common = Power<r.I>(a) * r.n;
    const Extended aI2 = Power<r.I - 2>(a);
    const Extended bJ2 = Power<r.J - 2>(b);
    const Extended aI1 = aI2 * a;
    s.gamma = s.gamma + common * Power<r.J>(b);
    s.tau = s.tau + (common * r.J) * Power<r.J - 1>(b);
    s.tauTau = s.tauTau + ((aI1 * a * r.n) * (r.J * (r.J - 1))) * bJ2;
    if constexpr (kAll) {
      const Extended bJ1 = bJ2 * b;
      s.pi = s.pi - (Power<r.I - 1>(a) * (static_cast<Extended>(r.I) * r.n)) * Power<r.J>(b);
      s.piPi = s.piPi + (aI2 * (static_cast<Extended>(r.I * (r.I - 1)) * r.n)) * (bJ1 * b);
      s.piTau = s.piTau - ((aI1 * (static_cast<Extended>(r.I) * r.n)) * r.J) * bJ1;
    }
  });
  return s;
}

}  // namespace

// IF97 Table 3, in the brackets of the saturation-line code.
PhaseProperties Region1At(Extended p, Extended T) {
  const Extended pi = p / kReducingPressure;
  const Extended tau = kReducingTemperature / T;
  const Region1Sums g = SumRegion1<true>(kPiShift - pi, tau - kTauShift);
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
  const Region1Sums g = SumRegion1<false>(kPiShift - pi, tau - kTauShift);
  return Caloric{g.tau * (kGasConstant * T * tau), (tau * g.tau - g.gamma) * kGasConstant,
                 -(tau * tau * g.tauTau) * kGasConstant};
}

}  // namespace mirelt
