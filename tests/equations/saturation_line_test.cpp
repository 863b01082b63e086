#include <gtest/gtest.h>

#include "equations/equations.h"
#include "significant_digits.h"

namespace mirelt {
namespace {

struct SaturationPoint {
  Extended temperature;  // K
  Extended pressure;     // MPa
  int digits;
};

// IF97 Tables 35 and 36 (nine digits), the triple and critical points (six), and the ends
// of the bisection interval (seven).
const SaturationPoint kPressuresFromTemperature[] = {
    {300, 0.353658941e-2L, 9},  {500, 0.263889776e1L, 9}, {600, 0.123443146e2L, 9},
    {273.16L, 0.000611657L, 6}, {647.096L, 22.064L, 6},
};

const SaturationPoint kTemperaturesFromPressure[] = {
    {0.372755919e3L, 0.1L, 9},  {0.453035632e3L, 1, 9}, {0.584149488e3L, 10, 9},
    {273.16L, 0.000611657L, 6}, {647.096L, 22.064L, 6}, {273.4087L, 0.0006228L, 7},
    {648.9536L, 22.5865L, 7},
};

TEST(SaturationLine, PressureFromTemperatureMatchesReferenceValues) {
  for (const auto& point : kPressuresFromTemperature) {
    EXPECT_TRUE(AgreesTo(point.digits, point.pressure, SatPressure(point.temperature)))
        << "T = " << point.temperature;
  }
}

TEST(SaturationLine, TemperatureFromPressureMatchesReferenceValues) {
  for (const auto& point : kTemperaturesFromPressure) {
    EXPECT_TRUE(AgreesTo(point.digits, point.temperature, SatTemperature(point.pressure)))
        << "p = " << point.pressure;
  }
}

TEST(SaturationLine, TemperatureAndPressureAreInverse) {
  for (Extended T = 273.16L; T <= 647.096L; T += 0.25L) {
    EXPECT_NEAR(SatTemperature(SatPressure(T)), T, 1e-8L) << "T = " << T;
  }
  EXPECT_NEAR(SatTemperature(SatPressure(647.096L)), 647.096L, 1e-8L);
}

}  // namespace
}  // namespace mirelt
