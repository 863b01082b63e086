#include <array>
#include <cmath>
#include <cstddef>

#include "equations/term_sums.h"
#include "regions/constants.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

// IF97 Table 30: the coefficient of ln δ, then I, J, n of the sum.
constexpr double kLogCoefficient = 0.10658070028513e1;
// clang-format off
constexpr std::array<TermRecord, 39> kRegion3Set{{
    {0, 0, -0.15732845290239e2},
    {0, 1, 0.20944396974307e2},
    {0, 2, -0.76867707878716e1},
    {0, 7, 0.26185947787954e1},
    {0, 10, -0.28080781148620e1},
    {0, 12, 0.12053369696517e1},
    {0, 23, -0.84566812812502e-2},
    {1, 2, -0.12654315477714e1},
    {1, 6, -0.11524407806681e1},
    {1, 15, 0.88521043984318},
    {1, 17, -0.64207765181607},
    {2, 0, 0.38493460186671},
    {2, 2, -0.85214708824206},
    {2, 6, 0.48972281541877e1},
    {2, 7, -0.30502617256965e1},
    {2, 22, 0.39420536879154e-1},
    {2, 26, 0.12558408424308},
    {3, 0, -0.27999329698710},
    {3, 2, 0.13899799569460e1},
    {3, 4, -0.20189915023570e1},
    {3, 16, -0.82147637173963e-2},
    {3, 26, -0.47596035734923},
    {4, 0, 0.43984074473500e-1},
    {4, 2, -0.44476435428739},
    {4, 4, 0.90572070719733},
    {4, 26, 0.70522450087967},
    {5, 1, 0.10770512626332},
    {5, 3, -0.32913623258954},
    {5, 26, -0.50871062041158},
    {6, 0, -0.22175400873096e-1},
    {6, 2, 0.94260751665092e-1},
    {6, 26, 0.16436278447961},
    {7, 2, -0.13503372241348e-1},
    {8, 26, -0.14834345352472e-1},
    {9, 2, 0.57922953628084e-3},
    {9, 26, 0.32308904703711e-2},
    {10, 0, 0.80964802996215e-4},
    {10, 1, -0.16557679795037e-3},
    {11, 26, -0.44923899061815e-4},
}};
// clang-format on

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

// One pass over the table: all six sums, or only the two of the pressure and its slope.
template <bool kAll>
Region3Sums SumRegion3(Extended delta, Extended tau) {
  Region3Sums s;
  ForEachTerm<kRegion3Set.size()>([&]<std::size_t i>() {
    constexpr TermRecord r = kRegion3Set[i];
    if constexpr (kAll || r.I != 0) {
      const Extended t = (Power<r.I>(delta) * r.n) * Power<r.J>(tau);
      if constexpr (r.I != 0) s.delta = s.delta + t * r.I;
      if constexpr (r.I > 1) s.deltaDelta = s.deltaDelta + t * (r.I * (r.I - 1));
      if constexpr (kAll) {
        s.phi = s.phi + t;
        if constexpr (r.J != 0) s.tau = s.tau + t * r.J;
        if constexpr (r.J > 1) s.tauTau = s.tauTau + t * (r.J * (r.J - 1));
        if constexpr (r.I != 0 && r.J != 0) s.deltaTau = s.deltaTau + t * (r.I * r.J);
      }
    }
  });
  // The logarithmic term: δ·(n1/δ) = n1 and δ²·(−n1/δ²) = −n1.
  s.delta = s.delta + kLogCoefficient;
  s.deltaDelta = s.deltaDelta - kLogCoefficient;
  if constexpr (kAll) s.phi = s.phi + kLogCoefficient * std::log(delta);
  return s;
}

template <bool kAll>
Region3Sums Region3SumsAt(Extended rho, Extended T) {
  return SumRegion3<kAll>(rho / kCriticalDensity, kCriticalTemperature / T);
}

}  // namespace

PressureSlope Region3Pressure(Extended rho, Extended T) {
  const Region3Sums s = Region3SumsAt<false>(rho, T);
  return PressureSlope{rho * kGasConstantVolume * T * s.delta,
                       kGasConstantVolume * T * (2 * s.delta + s.deltaDelta)};
}

// IF97 Table 31.
PhaseProperties Region3At(Extended rho, Extended T) {
  const Region3Sums s = Region3SumsAt<true>(rho, T);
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

// The partial derivatives of p, h and s in φ's derivatives.
Region3Jacobian Region3Derivatives(Extended rho, Extended T) {
  const Region3Sums s = Region3SumsAt<true>(rho, T);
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
  return j;
}

}  // namespace mirelt
