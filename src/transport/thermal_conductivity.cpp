#include <array>
#include <cmath>

#include "transport/critical_enhancement.h"
#include "transport/reduced_sums.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

// IAPWS R15-11: L_k of λ̄₀, and L_ij of λ̄₁ with a row for each i and a column for each j.
constexpr std::array<double, 5> kDiluteGas = {2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3,
                                              4.096266e-4};
constexpr std::array<std::array<double, 6>, 5> kFiniteDensity = {{
    {1.60397357, -0.646013523, 0.111443906, 0.102997357, -0.0504123634, 0.00609859258},
    {2.33771842, -2.78843778, 1.53616167, -0.463045512, 0.0832827019, -0.00719201245},
    {2.19650529, -4.54580785, 3.55777244, -1.40944978, 0.275418278, -0.0205938816},
    {-1.21051378, 1.60812989, -0.621178141, 0.0716373224, 0, 0},
    {-2.72033700, 4.57586331, -3.18369245, 1.11683480, -0.19268305, 0.012913842},
}};

// λ̄₀ λ̄₁.
double Background(double Tbar, double rhobar) {
  const double lambda0 = std::sqrt(Tbar) / InversePowerSum(kDiluteGas, Tbar);
  const double lambda1 = FiniteDensityFactor(kFiniteDensity, Tbar, rhobar);
  return lambda0 * lambda1;
}

}  // namespace

// λ = λ* (λ̄₀ λ̄₁ + λ̄₂) with λ* = 1 mW/(m·K).
double ThermalConductivityBackground(double T, double density) {
  return FiniteOrZero(Background(T / kCriticalTemperature, density / kCriticalDensity));
}

double ThermalConductivity(double T, double density, const ConductivityState& state) {
  const double Tbar = T / kCriticalTemperature;
  const double rhobar = density / kCriticalDensity;
  return FiniteOrZero(Background(Tbar, rhobar) + CriticalEnhancement(Tbar, rhobar, state));
}

}  // namespace mirelt
