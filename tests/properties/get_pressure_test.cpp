#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "properties/properties.h"
#include "support/property_objects_fixture.h"

namespace mirelt {
namespace {

struct KnownValue {
  PropertyIndex property;
  const char* inUnit;
  double x;
  bool accepted;
  std::optional<double> pressure;  // MPa, compared to six significant digits
};

const KnownValue kKnownValues[] = {
    // Pressure: the pressure itself is the answer.
    {kPressure, "атм.", 1, true, 0.0980665},
    {kPressure, "атм.", 225, true, 22.0649625},
    {kPressure, "атм.", 226, false, {}},
    {kPressure, "Па", 600, false, {}},
    {kPressure, "Па", 700, true, 0.0007},
    {kPressure, "Бар", 2, true, 0.2},
    {kPressure, "МПа", 1, true, 1.0},
    // The doubles nearest to these bounds lie just outside the extended constants.
    {kPressure, "МПа", 0.000611, false, {}},
    {kPressure, "МПа", 22.129, false, {}},
    // Temperature.
    {kTemperature, "°С", 100, true, 0.101418},
    {kTemperature, "°С", 0.14, true, {}},
    {kTemperature, "°С", 0.15, true, {}},
    {kTemperature, "°С", 350, true, {}},
    {kTemperature, "°С", 0.13, false, {}},
    {kTemperature, "°С", 350.02, false, {}},
    {kTemperature, "К", 273.16, false, {}},
    {kTemperature, "К", 273.29, true, {}},
    {kTemperature, "К", 623.16, true, {}},
    {kTemperature, "К", 623.17, false, {}},
    // Enthalpy of boiling water.
    {kEntpBW, "кДж/кг", 1.06, true, 0.000622907},
    {kEntpBW, "кДж/кг", 1.05, false, {}},
    {kEntpBW, "кДж/кг", 0.607, false, {}},
    {kEntpBW, "кДж/кг", 1875.34, true, 21.1110},
    {kEntpBW, "кДж/кг", 1875.35, false, {}},
    {kEntpBW, "ккал/кг", 100, true, 0.100993},
    // Enthalpy of steam.
    {kEntpSS, "кДж/кг", 2508, true, 0.000806174},
    {kEntpSS, "кДж/кг", 2770, true, 0.834108},
    {kEntpSS, "кДж/кг", 2507.99, false, {}},
    {kEntpSS, "кДж/кг", 2770.01, false, {}},
    {kEntpSS, "ккал/кг", 650, true, 0.275175},
    // Latent heat.
    {kHeatSat, "кДж/кг", 560, true, 20.4104},
    {kHeatSat, "кДж/кг", 559.99, false, {}},
    {kHeatSat, "кДж/кг", 2484.4, true, {}},
    {kHeatSat, "кДж/кг", 2484.41, false, {}},
    {kHeatSat, "кДж/кг", 2484.407, false, {}},
    {kHeatSat, "ккал/кг", 500, true, 0.565604},
    // Entropy of boiling water and of steam.
    {kEntrpBW, "кДж/(кг·К)", 0.0369, true, {}},
    {kEntrpBW, "кДж/(кг·К)", 4.1, true, {}},
    {kEntrpBW, "кДж/(кг·К)", 0.0368, false, {}},
    {kEntrpBW, "кДж/(кг·К)", 4.11, false, {}},
    {kEntrpBW, "кДж/(кг·К)", 4.104, false, {}},
    {kEntrpSS, "кДж/(кг·К)", 4.86, true, {}},
    {kEntrpSS, "кДж/(кг·К)", 8.9794465, true, {}},
    {kEntrpSS, "кДж/(кг·К)", 4.85, false, {}},
    {kEntrpSS, "кДж/(кг·К)", 4.859, false, {}},
    {kEntrpSS, "кДж/(кг·К)", 8.98, false, {}},
    {kEntrpSS, "ккал/(кг·°С)", 1.5, true, 2.35170},
    // Specific volumes.
    {kVolumeBW, "куб.м/кг", 0.0015, true, 11.3089},
    {kVolumeBW, "куб.см/г", 1.5, true, 11.3089},
    {kVolumeBW, "куб.м/кг", 0.0029, false, {}},
    {kVolumeSS, "куб.м/кг", 0.0057, true, {}},
    {kVolumeSS, "куб.м/кг", 200, true, {}},
    {kVolumeSS, "куб.м/кг", 0.0056, false, {}},
    {kVolumeSS, "куб.м/кг", 0.00569, false, {}},
    {kVolumeSS, "куб.м/кг", 200.01, false, {}},
    {kVolumeSS, "куб.м/кг", 0.5, true, 0.368062},
    // Accepted by the range check but without a saturation state: no pressure.
    {kVolumeBW, "куб.м/кг", 0.000999, false, {}},
    {kVolumeBW, "куб.м/кг", 0.0028, false, {}},
    {kVolumeBW, "куб.м/кг", 0.001, false, {}},
};

using GetPressureTest = PropertyObjectsFixture;

TEST_F(GetPressureTest, AcceptsOrRejectsKnownValuesAndFindsThePressure) {
  for (const KnownValue& known : kKnownValues) {
    TSWProperty& property = *(*PropertyList)[known.property].Object;
    property.InUnit = known.inUnit;
    SCOPED_TRACE(::testing::Message() << property.Name << " " << known.x << " " << known.inUnit);
    double p = -1;
    EXPECT_EQ(property.GetPressure(known.x, p), known.accepted);
    if (known.pressure) {
      const double unit = std::pow(10.0, std::floor(std::log10(*known.pressure)) - 5);
      EXPECT_NEAR(p, *known.pressure, unit / 2);
    }
  }
}

// Typed exactly, these bounds are accepted: their doubles lie inside the extended bounds.
TEST_F(GetPressureTest, BoundsTypedExactlyThatPassTheRangeCheck) {
  struct Bound {
    PropertyIndex property;
    double x;
  };
  for (const Bound bound : {Bound{kEntpBW, 1.06}, Bound{kEntpBW, 1875.34}, Bound{kEntpSS, 2508},
                            Bound{kEntpSS, 2770}, Bound{kHeatSat, 560}, Bound{kEntrpBW, 0.0369},
                            Bound{kEntrpSS, 8.9794465}, Bound{kVolumeSS, 200}}) {
    TSWProperty& property = *(*PropertyList)[bound.property].Object;
    property.InUnit = property.GetUnit(1);
    double p = 0;
    EXPECT_TRUE(property.GetPressure(bound.x, p)) << property.Name << " " << bound.x;
  }
}

TEST_F(GetPressureTest, UnknownUnitCountsAsTheSIUnit) {
  TSWProperty& pressure = *(*PropertyList)[kPressure].Object;
  pressure.InUnit = "kPa";
  double p = 0;
  ASSERT_TRUE(pressure.GetPressure(1, p));
  EXPECT_EQ(p, 1.0);
  TSWProperty& temperature = *(*PropertyList)[kTemperature].Object;
  temperature.InUnit = "C";
  EXPECT_FALSE(temperature.GetPressure(100, p)) << "100 read as kelvin";
}

}  // namespace
}  // namespace mirelt
