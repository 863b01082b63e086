#include <array>
#include <cmath>

#include "transport/reduced_sums.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

// IAPWS R12-08: H_i of μ̄₀, and H_ij of μ̄₁ with a row for each i and a column for each j.
constexpr std::array<double, 4> kDiluteGas = {1.67752, 2.20462, 0.6366564, -0.241605};
constexpr std::array<std::array<double, 7>, 6> kFiniteDensity = {{
    {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0, 0},
    {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0, 0, 0},
    {-1.08374, 1.88797, -7.72479e-1, 0, 0, 0, 0},
    {-2.89555e-1, 1.26613, -4.89837e-1, 0, 6.98452e-2, 0, -4.35673e-3},
    {0, 0, -2.57040e-1, 0, 0, 8.72102e-3, 0},
    {0, 1.20573e-1, 0, 0, 0, 0, -5.93264e-4},
}};

}  // namespace

// μ = μ* μ̄₀ μ̄₁ μ̄₂ with μ* = 1 μPa·s and, for industrial use, μ̄₂ = 1.
double Viscosity(double T, double density) {
  const double Tbar = T / kCriticalTemperature;
  const double rhobar = density / kCriticalDensity;
  const double mu0 = 100 * std::sqrt(Tbar) / InversePowerSum(kDiluteGas, Tbar);
  const double mu1 = FiniteDensityFactor(kFiniteDensity, Tbar, rhobar);
  return FiniteOrZero(mu0 * mu1);
}

}  // namespace mirelt
