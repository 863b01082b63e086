#include "backward/backward.h"

namespace mirelt {

Region2Subregion Region2SubregionPH(Extended p, Extended h) {
  if (p <= kRegion2aHighestPressure) return Region2Subregion::k2a;
  // Below its start the line has no real points; every steam state there lies above it.
  if (p <= kB2bcLowestPressure || h >= B2bcEnthalpy(p)) return Region2Subregion::k2b;
  return Region2Subregion::k2c;
}

Region2Subregion Region2SubregionPS(Extended p, Extended s) {
  if (p <= kRegion2aHighestPressure) return Region2Subregion::k2a;
  return s >= kRegion2bLowestEntropy ? Region2Subregion::k2b : Region2Subregion::k2c;
}

Extended Region2BackwardTemperaturePH(Extended p, Extended h) {
  const Region2Subregion subregion = Region2SubregionPH(p, h);
  if (subregion == Region2Subregion::k2a) return Region2aBackwardTemperaturePH(p, h);
  if (subregion == Region2Subregion::k2b) return Region2bBackwardTemperaturePH(p, h);
  return Region2cBackwardTemperaturePH(p, h);
}

Extended Region2BackwardTemperaturePS(Extended p, Extended s) {
  const Region2Subregion subregion = Region2SubregionPS(p, s);
  if (subregion == Region2Subregion::k2a) return Region2aBackwardTemperaturePS(p, s);
  if (subregion == Region2Subregion::k2b) return Region2bBackwardTemperaturePS(p, s);
  return Region2cBackwardTemperaturePS(p, s);
}

}  // namespace mirelt
