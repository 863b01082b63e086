#include <cmath>

#include "transport/reduced_sums.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

// IAPWS R1-76 (revised 2014).
constexpr double kB = 235.8e-3;  // N/m
constexpr double kb = -0.625;
constexpr double kMu = 1.256;

}  // namespace

double SurfaceTension(double T) {
  const double tau = 1 - T / kCriticalTemperature;
  // At and above T_c there is no interface, and τ^μ of a negative τ is no number.
  if (!(tau > 0)) return 0;
  return FiniteOrZero(kB * std::pow(tau, kMu) * (1 + kb * tau));
}

}  // namespace mirelt
