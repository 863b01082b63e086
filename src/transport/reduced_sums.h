#pragma once

// The sums that the viscosity and the thermal conductivity share, in the reduced variables
// T̄ = T/T_c and ρ̄ = ρ/ρ_c, and what their results become where a double cannot hold them.

#include <array>
#include <cmath>
#include <cstddef>

namespace mirelt {

// Σ_i c_i x^i.
template <std::size_t N>
double PowerSum(const std::array<double, N>& c, double x) {
  double sum = 0;
  double power = 1;
  for (const double ci : c) {
    sum += ci * power;
    power *= x;
  }
  return sum;
}

// Σ_k c_k / T̄^k: the denominator of the dilute-gas terms μ̄₀ and λ̄₀.
template <std::size_t N>
double InversePowerSum(const std::array<double, N>& c, double Tbar) {
  double sum = 0;
  double power = 1;
  for (const double ck : c) {
    sum += ck / power;
    power *= Tbar;
  }
  return sum;
}

// exp(ρ̄ Σ_i (1/T̄ − 1)^i Σ_j c_ij (ρ̄ − 1)^j): the finite-density terms μ̄₁ and λ̄₁.
template <std::size_t I, std::size_t J>
double FiniteDensityFactor(const std::array<std::array<double, J>, I>& c, double Tbar,
                           double rhobar) {
  const double t = 1 / Tbar - 1;
  double sum = 0;
  double power = 1;
  for (const std::array<double, J>& row : c) {
    sum += power * PowerSum(row, rhobar - 1);
    power *= t;
  }
  return std::exp(rhobar * sum);
}

// Far outside the range of a correlation (temperatures of a few kelvin, densities many
// orders above a liquid's) its terms overflow a double: 0 there rather than infinity or NaN.
inline double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace mirelt
