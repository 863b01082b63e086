#include <cmath>
#include <limits>
#include <optional>

#include "equations/equations.h"
#include "regions/constants.h"
#include "regions/region3_root.h"
#include "regions/regions.h"

namespace mirelt {

// Below T_c the branch follows region 4's saturation pressure, from T_c on the pressure at
// the critical density.
Extended Region3Density(Extended p, Extended T) {
  if (std::isnan(p) || std::isnan(T)) return std::numeric_limits<Extended>::quiet_NaN();
  const Region3Isotherm isotherm(T);
  const Extended mid = Region3MidPressure(isotherm);
  const bool liquidLike = T < kCriticalTemperature ? p > SatPressure(T) : p >= mid;
  if (liquidLike) return Region3LiquidRoot(p, isotherm, mid);
  const std::optional<Extended> vapour = Region3VapourRoot(p, isotherm, mid);
  return vapour ? *vapour : Region3LiquidRoot(p, isotherm, mid);
}

SaturatedDensities Region3SaturatedDensities(Extended T) {
  if (!(T < kCriticalTemperature)) {
    return SaturatedDensities{std::numeric_limits<Extended>::quiet_NaN(), std::nullopt};
  }
  const Extended p = SatPressure(T);
  const Region3Isotherm isotherm(T);
  const Extended mid = Region3MidPressure(isotherm);
  return SaturatedDensities{Region3LiquidRoot(p, isotherm, mid),
                            Region3VapourRoot(p, isotherm, mid)};
}

}  // namespace mirelt
