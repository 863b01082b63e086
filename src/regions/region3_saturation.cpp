#include <cmath>
#include <limits>
#include <optional>

#include "equations/equations.h"
#include "regions/constants.h"
#include "regions/region3_isotherm.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

constexpr Extended kPressureTolerance = 1e-12L;  // relative
constexpr int kMostSteps = 100;
// A vapour iterate this close to the liquid density (kg/m³) has met no vapour root.
constexpr Extended kLeastDensityGap = 0.01L;

// One Newton step in ρ at fixed T towards p(ρ, T) = p.
Extended NewtonStep(Extended rho, const PressureSlope& at, Extended p) {
  return rho - (at.pressure - p) / at.pressureByDensity;
}

bool Converged(const PressureSlope& at, Extended p) {
  return std::fabs(at.pressure - p) <= kPressureTolerance * p;
}

// From a density above the saturated liquid's, where the isotherm is convex: the iterates
// fall onto the root without overshooting.
std::optional<Extended> LiquidDensity(Extended p, const Region3Isotherm& isotherm) {
  Extended rho = 1 / Region1At(p, kRegions1And2HighestTemperature).volume;
  for (int step = 0; step < kMostSteps; ++step) {
    const PressureSlope at = isotherm.At(rho);
    if (Converged(at, p)) return rho;
    rho = NewtonStep(rho, at, p);
  }
  return std::nullopt;
}

// From the ideal-gas density, below the saturated vapour's: the iterates rise onto the
// root, or past the isotherm's maximum towards the liquid when there is none.
std::optional<Extended> VapourDensity(Extended p, Extended T, const Region3Isotherm& isotherm,
                                      Extended liquid) {
  Extended rho = p / (kGasConstantVolume * T);
  for (int step = 0; step < kMostSteps; ++step) {
    if (std::fabs(rho - liquid) <= kLeastDensityGap) return std::nullopt;
    const PressureSlope at = isotherm.At(rho);
    if (at.pressureByDensity <= 0) return std::nullopt;
    if (Converged(at, p)) return rho;
    rho = NewtonStep(rho, at, p);
  }
  return std::nullopt;
}

}  // namespace

SaturatedDensities Region3SaturatedDensitiesAt(Extended p, Extended Ts) {
  const Region3Isotherm isotherm(Ts);
  const std::optional<Extended> liquid = LiquidDensity(p, isotherm);
  if (!liquid) return SaturatedDensities{std::numeric_limits<Extended>::quiet_NaN(), std::nullopt};
  return SaturatedDensities{*liquid, VapourDensity(p, Ts, isotherm, *liquid)};
}

}  // namespace mirelt
