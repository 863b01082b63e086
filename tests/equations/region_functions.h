#pragma once

#include "equations/equations.h"

namespace mirelt {

using RegionFunction = Extended (*)(Extended, Extended);

// The public functions of one region equation, so that a check runs over both regions.
struct RegionFunctions {
  const char* name;
  RegionFunction volume;
  RegionFunction enthalpy;
  RegionFunction isobaricHeatCapacity;
  RegionFunction isochoricHeatCapacity;
  RegionFunction volumeByPressure;
  RegionFunction speedOfSound;
};

inline constexpr RegionFunctions kRegion1Functions{
    "region 1",
    Region1Volume,
    Region1Enthalpy,
    Region1IsobaricHeatCapacity,
    Region1IsochoricHeatCapacity,
    Region1VolumeByPressure,
    Region1SpeedOfSound,
};

inline constexpr RegionFunctions kRegion2Functions{
    "region 2",
    Region2Volume,
    Region2Enthalpy,
    Region2IsobaricHeatCapacity,
    Region2IsochoricHeatCapacity,
    Region2VolumeByPressure,
    Region2SpeedOfSound,
};

}  // namespace mirelt
