#include "states/saturated_phases.h"

#include "equations/equations.h"

namespace mirelt {

std::optional<SaturatedPhases> Region3SaturatedPhases(Extended p) {
  const Extended T = SatTemperature(p);
  const SaturatedDensities densities = Region3SaturatedDensitiesAt(p, T);
  if (!densities.vapour) return std::nullopt;
  return SaturatedPhases{T, Region3At(densities.liquid, T), Region3At(*densities.vapour, T)};
}

}  // namespace mirelt
