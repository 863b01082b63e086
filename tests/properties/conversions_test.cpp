#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "properties/properties.h"
#include "support/property_objects_fixture.h"

namespace mirelt {
namespace {

using ConversionsTest = PropertyObjectsFixture;

// Agreement to `digits` significant digits.
::testing::AssertionResult AgreesTo(int digits, double expected, double actual) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - digits + 1);
  if (std::fabs(actual - expected) <= unit / 2) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

struct Shown {
  PropertyIndex property;
  double p;  // MPa
  const char* outUnit;
  double value;
  int digits;  // significant digits compared
};

const Shown kShownValues[] = {
    {kPressure, 0.1, "МПа", 0.1, 15},
    {kPressure, 0.1, "Па", 100000, 15},
    {kPressure, 0.1, "Бар", 1, 15},
    {kPressure, 0.1, "атм.", 1.019716213, 10},
    {kTemperature, 0.1, "К", 372.756, 6},
    {kTemperature, 0.1, "°С", 99.606, 5},
    {kEntpBW, 1, "кДж/кг", 762.683, 6},
    {kEntpBW, 1, "ккал/кг", 182.197, 6},
    {kEntpSS, 1, "кДж/кг", 2777.12, 6},
    {kEntpSS, 1, "ккал/кг", 663.426, 6},
    {kHeatSat, 1, "кДж/кг", 2014.44, 6},
    {kHeatSat, 1, "ккал/кг", 481.229, 6},
    {kEntrpBW, 1, "кДж/(кг·К)", 2.13843, 6},
    {kEntrpBW, 1, "ккал/(кг·°С)", 0.510850, 6},
    {kEntrpSS, 1, "кДж/(кг·К)", 6.58498, 6},
    {kEntrpSS, 1, "ккал/(кг·°С)", 1.57309, 6},
    {kVolumeBW, 1, "куб.м/кг", 0.00112723, 6},
    {kVolumeSS, 1, "куб.м/кг", 0.194349, 6},
};

TEST_F(ConversionsTest, CalcValueInEveryOutputUnit) {
  for (const Shown& shown : kShownValues) {
    TSWProperty& property = At(shown.property);
    property.OutUnit = shown.outUnit;
    property.CalcValue(shown.p);
    EXPECT_TRUE(AgreesTo(shown.digits, shown.value, property.Value))
        << property.Name << " in " << shown.outUnit;
  }
}

// The technical entropy unit uses 0.23889, not 1 / 4.186027, and the volumes have no
// output conversion.
TEST_F(ConversionsTest, OutputFactorsAreTheRoundedOnes) {
  At(kEntrpBW).OutUnit = "ккал/(кг·°С)";
  At(kEntrpBW).CalcValue(1);
  const double kilojoules = 2.138431350899;  // EntropyBW(1) to 13 digits
  EXPECT_NEAR(At(kEntrpBW).Value, kilojoules * 0.23889, 1e-11);
  At(kVolumeBW).OutUnit = "куб.см/г";
  At(kVolumeBW).CalcValue(1);
  EXPECT_TRUE(AgreesTo(6, 0.00112723, At(kVolumeBW).Value));
}

TEST_F(ConversionsTest, UnitSystemPicksTheOutputUnit) {
  for (const int system : {0, 1}) {
    const std::string pressure = At(kPressure).GetUnit(system + 1);
    const std::string temperature = At(kTemperature).GetUnit(system + 1);
    EXPECT_EQ(pressure, system == 0 ? "МПа" : "атм.");
    EXPECT_EQ(temperature, system == 0 ? "К" : "°С");
    EXPECT_EQ(At(kVolumeSS).GetUnit(system + 1), "куб.м/кг");
  }
}

struct Conversion {
  PropertyIndex property;
  const char* from;
  const char* to;
  double x;
  double result;
  double tolerance;  // 0: exact
};

const Conversion kConversions[] = {
    {kPressure, "атм.", "Па", 1, 98066.5, 1e-9},
    {kPressure, "МПа", "атм.", 1, 10.197162129779283, 0},
    {kPressure, "Бар", "МПа", 10, 1, 0},
    {kPressure, "Па", "Па", 5, 5, 1e-14},
    {kPressure, "МПа", "Па", 0.101325, 101325, 1e-9},
    {kPressure, "МПа", "Па", 1, 1000000, 0},
    {kTemperature, "°С", "К", 100, 373.15, 0},
    {kTemperature, "К", "°С", 373.15, 100, 1e-13},
    {kEntpBW, "кДж/кг", "ккал/кг", 100, 23.8890002, 1e-7},
    {kEntpSS, "ккал/кг", "кДж/кг", 1, 4.186027, 0},
    {kEntrpSS, "кДж/(кг·К)", "ккал/(кг·°С)", 4.186027, 1, 1e-15},
    {kVolumeBW, "куб.см/г", "куб.м/кг", 1.5, 0.0015, 0},
    {kVolumeBW, "куб.м/кг", "куб.см/г", 0.0015, 1.5, 1e-15},
    {kVolumeSS, "куб.м/кг", "куб.м/кг", 0.25, 0.25, 0},
};

TEST_F(ConversionsTest, ConvertValueBetweenUnits) {
  for (const Conversion& c : kConversions) {
    const double result = At(c.property).ConvertValue(c.to, c.from, c.x);
    if (c.tolerance == 0) {
      EXPECT_EQ(result, c.result) << c.x << " " << c.from << " to " << c.to;
    } else {
      EXPECT_NEAR(result, c.result, c.tolerance) << c.x << " " << c.from << " to " << c.to;
    }
  }
}

// The previous unit alone decides, so equal units still shift by 273.15.
TEST_F(ConversionsTest, TemperatureConversionFollowsThePreviousUnit) {
  EXPECT_NEAR(At(kTemperature).ConvertValue("К", "К", 373.15), 100, 1e-12);
  EXPECT_EQ(At(kTemperature).ConvertValue("°С", "°С", 100), 373.15);
}

}  // namespace
}  // namespace mirelt
