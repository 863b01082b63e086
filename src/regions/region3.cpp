#include <cmath>
#include <cstddef>

#include "equations/term_sums.h"
#include "regions/constants.h"
#include "regions/region3_coefficients.h"
#include "regions/region3_isotherm.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

// The sums as the properties use them, each derivative times its variables: the δ and τ
// factors of φ's derivatives then cancel, and every term is n·δ^I·τ^J times an integer.
struct Region3Sums {
  Extended phi = 0;         // φ
  Extended delta = 0;       // δ·φδ
  Extended deltaDelta = 0;  // δ²·φδδ
  Extended tau = 0;         // τ·φτ
  Extended tauTau = 0;      // τ²·φττ
  Extended deltaTau = 0;    // δ·τ·φδτ
};

// One pass over the table.
Region3Sums SumRegion3(Extended delta, Extended tau) {
  Region3Sums s;
  ForEachTerm<kRegion3Set.size()>([&]<std::size_t i>() {
    constexpr TermRecord r = kRegion3Set[i];
    const Extended t = (Power<r.I>(delta) * r.n) * Power<r.J>(tau);
    s.phi = s.phi + t;
    if constexpr (r.I != 0) s.delta = s.delta + t * r.I;
    if constexpr (r.I > 1) s.deltaDelta = s.deltaDelta + t * (r.I * (r.I - 1));
    if constexpr (r.J != 0) s.tau = s.tau + t * r.J;
    if constexpr (r.J > 1) s.tauTau = s.tauTau + t * (r.J * (r.J - 1));
    if constexpr (r.I != 0 && r.J != 0) s.deltaTau = s.deltaTau + t * (r.I * r.J);
  });
  // The logarithmic term: δ·(n1/δ) = n1 and δ²·(−n1/δ²) = −n1.
  s.delta = s.delta + kLogCoefficient;
  s.deltaDelta = s.deltaDelta - kLogCoefficient;
  s.phi = s.phi + kLogCoefficient * std::log(delta);
  return s;
}

Region3Sums Region3SumsAt(Extended rho, Extended T) {
  return SumRegion3(rho / kCriticalDensity, kCriticalTemperature / T);
}

// IF97 Table 31.
PhaseProperties PropertiesFrom(Extended rho, Extended T, const Region3Sums& s) {
  const Extended compression = 2 * s.delta + s.deltaDelta;  // (∂p/∂ρ)_T / (R·T)
  const Extended expansion = s.delta - s.deltaTau;          // (∂p/∂T)_ρ / (ρ·R)
  PhaseProperties r;
  r.pressure = rho * kGasConstantVolume * T * s.delta;
  r.temperature = T;
  r.density = rho;
  r.volume = 1 / rho;
  r.enthalpy = kGasConstant * T * (s.tau + s.delta);
  r.entropy = kGasConstant * (s.tau - s.phi);
  r.internalEnergy = kGasConstant * T * s.tau;
  r.isobaricHeatCapacity = kGasConstant * (expansion * expansion / compression - s.tauTau);
  r.isochoricHeatCapacity = -kGasConstant * s.tauTau;
  r.speedOfSound =
      std::sqrt(kGasConstantForSound * T * (compression - expansion * expansion / s.tauTau));
  r.densityByPressure = 1 / (kGasConstantVolume * T * compression);
  return r;
}

}  // namespace

PressureSlope Region3Pressure(Extended rho, Extended T) { return Region3Isotherm(T).At(rho); }

PhaseProperties Region3At(Extended rho, Extended T) {
  return PropertiesFrom(rho, T, Region3SumsAt(rho, T));
}

// The partial derivatives of p, h and s in φ's derivatives.
Region3Jacobian Region3Derivatives(Extended rho, Extended T) {
  const Region3Sums s = Region3SumsAt(rho, T);
  Region3Jacobian j;
  j.pressure = rho * kGasConstantVolume * T * s.delta;
  j.enthalpy = kGasConstant * T * (s.tau + s.delta);
  j.entropy = kGasConstant * (s.tau - s.phi);
  j.pressureByDensity = kGasConstantVolume * T * (2 * s.delta + s.deltaDelta);
  j.pressureByTemperature = rho * kGasConstantVolume * (s.delta - s.deltaTau);
  j.enthalpyByDensity = kGasConstant * T / rho * (s.delta + s.deltaDelta + s.deltaTau);
  j.enthalpyByTemperature = kGasConstant * (s.delta - s.tauTau - s.deltaTau);
  j.entropyByDensity = kGasConstant / rho * (s.deltaTau - s.delta);
  j.entropyByTemperature = -kGasConstant * s.tauTau / T;
  j.properties = PropertiesFrom(rho, T, s);
  return j;
}

}  // namespace mirelt
