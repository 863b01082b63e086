#include "transport/critical_enhancement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "transport/reduced_sums.h"

namespace mirelt {
namespace {

// IAPWS R15-11, the constants of the critical region.
constexpr double kLambda = 177.8514;
constexpr double kGasConstant = 0.46151805;  // kJ/(kg·K), this formula's own, not IF97's
constexpr double kCutoffLength = 0.40;       // q̄_D⁻¹, nm
constexpr double kXi0 = 0.13;                // nm
constexpr double kGamma0 = 0.06;
constexpr double kNu = 0.630;
constexpr double kGamma = 1.239;
constexpr double kReferenceTemperature = 1.5;  // T̄_R
// Below it Z's terms cancel to rounding.
constexpr double kSmallestY = 1.2e-7;

// A_ij of ζ_R: column j applies up to its ρ̄, the last one above.
struct ReferenceColumn {
  double highestRhobar;
  std::array<double, 6> a;
};
constexpr std::array<ReferenceColumn, 5> kReferenceColumns = {{
    {0.310559006,
     {6.53786807199516, -5.61149954923348, 3.39624167361325, -2.27492629730878, 10.2631854662709,
      1.97815050331519}},
    {0.776397516,
     {6.52717759281799, -6.30816983387575, 8.08379285492595, -9.82240510197603, 12.1358413791395,
      -5.54349664571295}},
    {1.242236025,
     {5.35500529896124, -3.96415689925446, 8.91990208918795, -12.0338729505790, 9.19494865194302,
      -2.16866274479712}},
    {1.863354037,
     {1.55225959906681, 0.464621290821181, 8.93237374861479, -11.0321960061126, 6.16780999933360,
      -0.965458722086812}},
    {std::numeric_limits<double>::infinity(),
     {1.11999926419994, 0.595748562571649, 9.88952565078920, -10.3255051147040, 4.66861294457414,
      -0.503243546373828}},
}};

bool IsPositiveNumber(double x) { return x > 0 && std::isfinite(x); }

// Z(y), for y ≥ 1.2·10⁻⁷.
double CrossoverFunction(double y, double kappa, double rhobar) {
  return 2 / (std::numbers::pi * y) *
         (((1 - 1 / kappa) * std::atan(y) + y / kappa) -
          (1 - std::exp(-1 / (1 / y + y * y / (3 * rhobar * rhobar)))));
}

}  // namespace

double ReferenceDensityByPressure(double rhobar) {
  const ReferenceColumn* column = &kReferenceColumns.back();
  for (const ReferenceColumn& candidate : kReferenceColumns) {
    if (rhobar <= candidate.highestRhobar) {
      column = &candidate;
      break;
    }
  }
  return 1 / PowerSum(column->a, rhobar);
}

double CriticalEnhancement(double Tbar, double rhobar, const ConductivityState& state) {
  const double cp = state.isobaricHeatCapacity;
  const double cv = state.isochoricHeatCapacity;
  const double kappa = cp / cv;
  // Equations extrapolated towards the critical point can give heat capacities of either
  // sign, or slopes that are no number: the formula holds for none of them, no enhancement.
  if (!IsPositiveNumber(cp) || !IsPositiveNumber(cv) || !IsPositiveNumber(kappa) ||
      !IsPositiveNumber(state.viscosity) || !std::isfinite(state.densityByPressure)) {
    return 0;
  }
  const double zeta = kCriticalPressure / kCriticalDensity * state.densityByPressure;
  // Taken as 0 when negative. A negative (∂ρ/∂p)_T, an unstable state of an extrapolated
  // equation, ends here too, as does a state less compressible than the reference.
  const double deltaChi = std::max(
      rhobar * (zeta - ReferenceDensityByPressure(rhobar) * kReferenceTemperature / Tbar), 0.0);
  const double xi = kXi0 * std::pow(deltaChi / kGamma0, kNu / kGamma);
  const double y = xi / kCutoffLength;
  if (!(y >= kSmallestY)) return 0;
  const double Z = CrossoverFunction(y, kappa, rhobar);
  return FiniteOrZero(kLambda * rhobar * (cp / kGasConstant) * Tbar / state.viscosity * Z);
}

}  // namespace mirelt
