#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <type_traits>

#include "equations/equations.h"
#include "equations/region1.h"
#include "equations/region2.h"
#include "equations_reference/reference_equations.h"

namespace mirelt {
namespace {

// Every public function against the loop code it replaced, bit for bit, at pressures spread
// evenly in ln p over the whole bisection interval, both ends included.
constexpr double kLowest = 0.0006228;
constexpr double kHighest = 22.5865;
constexpr int kPressures = 100000;

double PressureAt(int i) {
  if (i == 0) return kLowest;
  if (i == kPressures - 1) return kHighest;
  return std::exp(std::log(kLowest) +
                  (std::log(kHighest) - std::log(kLowest)) * i / (kPressures - 1));
}

template <typename Value>
bool SameBits(const Value& a, const Value& b) {
  // The 80 bits of an extended value; the padding of the type is not compared.
  constexpr std::size_t bytes = std::is_same_v<Value, Extended> ? 10 : sizeof(Value);
  return std::memcmp(&a, &b, bytes) == 0;
}

// A function of the saturation pressure, by the library and by the reference.
template <typename Value>
struct Case {
  const char* name;
  Value (*library)(double);
  Value (*reference)(double);
};

template <Extended (*F)(Extended, Extended)>
Extended AtSaturation(double p) {
  return F(p, SatTemperature(p));
}

template <RegionProperties (*Properties)(Extended, Extended), Extended RegionProperties::*field>
Extended ReferenceAtSaturation(double p) {
  return Properties(p, reference::SatTemperature(p)).*field;
}

template <Extended (*F)(Extended, Extended)>
Extended ReferenceAtSaturation(double p) {
  return F(p, reference::SatTemperature(p));
}

const Case<Extended> kExtendedCases[] = {
    {"SatTemperature", [](double p) { return SatTemperature(p); },
     [](double p) { return reference::SatTemperature(p); }},
    {"SatPressure", [](double p) { return SatPressure(SatTemperature(p)); },
     [](double p) { return reference::SatPressure(reference::SatTemperature(p)); }},
    {"Region1Volume", AtSaturation<Region1Volume>, ReferenceAtSaturation<reference::Region1Volume>},
    {"Region1Enthalpy", AtSaturation<Region1Enthalpy>,
     ReferenceAtSaturation<reference::Region1Enthalpy>},
    {"Region1Entropy", AtSaturation<Region1Entropy>,
     ReferenceAtSaturation<reference::Region1Entropy>},
    {"Region1IsobaricHeatCapacity", AtSaturation<Region1IsobaricHeatCapacity>,
     ReferenceAtSaturation<reference::Region1Properties, &RegionProperties::isobaricHeatCapacity>},
    {"Region1IsochoricHeatCapacity", AtSaturation<Region1IsochoricHeatCapacity>,
     ReferenceAtSaturation<reference::Region1Properties, &RegionProperties::isochoricHeatCapacity>},
    {"Region1VolumeByPressure", AtSaturation<Region1VolumeByPressure>,
     ReferenceAtSaturation<reference::Region1Properties, &RegionProperties::volumeByPressure>},
    {"Region1SpeedOfSound", AtSaturation<Region1SpeedOfSound>,
     ReferenceAtSaturation<reference::Region1Properties, &RegionProperties::speedOfSound>},
    {"Region1Properties.volume",
     [](double p) { return Region1Properties(p, SatTemperature(p)).volume; },
     ReferenceAtSaturation<reference::Region1Properties, &RegionProperties::volume>},
    {"Region2Volume", AtSaturation<Region2Volume>, ReferenceAtSaturation<reference::Region2Volume>},
    {"Region2Enthalpy", AtSaturation<Region2Enthalpy>,
     ReferenceAtSaturation<reference::Region2Enthalpy>},
    {"Region2Entropy", AtSaturation<Region2Entropy>,
     ReferenceAtSaturation<reference::Region2Entropy>},
    {"Region2IsobaricHeatCapacity", AtSaturation<Region2IsobaricHeatCapacity>,
     ReferenceAtSaturation<reference::Region2Properties, &RegionProperties::isobaricHeatCapacity>},
    {"Region2IsochoricHeatCapacity", AtSaturation<Region2IsochoricHeatCapacity>,
     ReferenceAtSaturation<reference::Region2Properties, &RegionProperties::isochoricHeatCapacity>},
    {"Region2VolumeByPressure", AtSaturation<Region2VolumeByPressure>,
     ReferenceAtSaturation<reference::Region2Properties, &RegionProperties::volumeByPressure>},
    {"Region2SpeedOfSound", AtSaturation<Region2SpeedOfSound>,
     ReferenceAtSaturation<reference::Region2Properties, &RegionProperties::speedOfSound>},
    {"Region2Properties.volume",
     [](double p) { return Region2Properties(p, SatTemperature(p)).volume; },
     ReferenceAtSaturation<reference::Region2Properties, &RegionProperties::volume>},
};

const Case<double> kDoubleCases[] = {
    {"EnthalpyBW", EnthalpyBW, reference::EnthalpyBW},
    {"EnthalpySS", EnthalpySS, reference::EnthalpySS},
    {"LatentHeat", LatentHeat, reference::LatentHeat},
    {"EntropyBW", EntropyBW, reference::EntropyBW},
    {"EntropySS", EntropySS, reference::EntropySS},
    {"SpecificVolumeBW", SpecificVolumeBW, reference::SpecificVolumeBW},
    {"SpecificVolumeSS", SpecificVolumeSS, reference::SpecificVolumeSS},
};

static_assert(sizeof(PhaseState) == 5 * sizeof(double), "compared as bytes: no padding");
const Case<PhaseState> kStateCases[] = {
    {"BoilingWaterState", BoilingWaterState, reference::BoilingWaterState},
    {"DrySteamState", DrySteamState, reference::DrySteamState},
};

// Runs every case at every pressure; reports each case's first differing pressure and how
// many differ, not 100 000 lines.
template <typename Value, std::size_t N>
void ExpectSameBitsEverywhere(const Case<Value> (&cases)[N]) {
  for (const Case<Value>& c : cases) {
    int differing = 0;
    double first = 0;
    for (int i = 0; i < kPressures; ++i) {
      const double p = PressureAt(i);
      if (!SameBits(c.library(p), c.reference(p)) && differing++ == 0) first = p;
    }
    EXPECT_EQ(differing, 0) << c.name << " differs at " << differing << " pressures, first at "
                            << first << " MPa";
  }
}

TEST(ReferenceBitsTest, PressuresSpanTheBisectionIntervalWithBothEnds) {
  EXPECT_EQ(PressureAt(0), kLowest);
  EXPECT_EQ(PressureAt(kPressures - 1), kHighest);
  EXPECT_LT(PressureAt(kPressures - 2), kHighest);
}

TEST(ReferenceBitsTest, RegionFunctionsAreTheLoopSumsBitForBit) {
  ExpectSameBitsEverywhere(kExtendedCases);
}

TEST(ReferenceBitsTest, SaturationFunctionsAreTheLoopSumsBitForBit) {
  ExpectSameBitsEverywhere(kDoubleCases);
}

TEST(ReferenceBitsTest, PhaseStatesAreTheLoopSumsBitForBit) {
  ExpectSameBitsEverywhere(kStateCases);
}

}  // namespace
}  // namespace mirelt
