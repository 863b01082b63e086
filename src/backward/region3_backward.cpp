#include "backward/backward.h"

namespace mirelt {

Region3Subregion Region3SubregionPH(Extended p, Extended h) {
  return h <= B3abEnthalpy(p) ? Region3Subregion::k3a : Region3Subregion::k3b;
}

Region3Subregion Region3SubregionPS(Extended, Extended s) {
  return s <= kCriticalEntropy ? Region3Subregion::k3a : Region3Subregion::k3b;
}

TemperatureVolume Region3BackwardPH(Extended p, Extended h) {
  if (Region3SubregionPH(p, h) == Region3Subregion::k3a) {
    return {Region3aBackwardTemperaturePH(p, h), Region3aBackwardVolumePH(p, h)};
  }
  return {Region3bBackwardTemperaturePH(p, h), Region3bBackwardVolumePH(p, h)};
}

TemperatureVolume Region3BackwardPS(Extended p, Extended s) {
  if (Region3SubregionPS(p, s) == Region3Subregion::k3a) {
    return {Region3aBackwardTemperaturePS(p, s), Region3aBackwardVolumePS(p, s)};
  }
  return {Region3bBackwardTemperaturePS(p, s), Region3bBackwardVolumePS(p, s)};
}

}  // namespace mirelt
