#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "equations/significant_digits.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

// IAPWS R1-76: the release's table, rounded as printed (mN/m).
TEST(SurfaceTensionTest, ReleaseValues) {
  struct {
    double T;
    double sigma;
    int digits;
  } const cases[] = {{273.16, 75.65, 4}, {373.15, 58.91, 4}, {600, 8.38, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T << " K");
    EXPECT_TRUE(AgreesTo(c.digits, c.sigma, SurfaceTension(c.T) * 1e3));
  }
}

// The saturation line of the extrapolated equations runs past T_c: no interface there, and
// the formula's τ^1.256 of a negative τ would be no number.
TEST(SurfaceTensionTest, ZeroAtAndAboveTheCriticalTemperature) {
  const double above[] = {kCriticalTemperature,
                          std::nextafter(kCriticalTemperature, 1e3),
                          647.3,
                          1e300,
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double T : above) {
    SCOPED_TRACE(testing::Message() << T << " K");
    EXPECT_EQ(0, SurfaceTension(T));
  }
}

// Just below T_c it falls continuously towards 0.
TEST(SurfaceTensionTest, VanishesContinuouslyAtTheCriticalTemperature) {
  const double justBelow = std::nextafter(kCriticalTemperature, 0);
  EXPECT_GT(SurfaceTension(justBelow), 0);
  EXPECT_LT(SurfaceTension(kCriticalTemperature - 1e-6), 1e-9);
  EXPECT_GT(SurfaceTension(647), SurfaceTension(647.09));
}

}  // namespace
}  // namespace mirelt
