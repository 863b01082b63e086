#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "transport/transport.h"

namespace mirelt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Whatever the arguments, every function gives a finite number: far outside the range of
// the correlations (a few kelvin, the root of μ̄₀'s denominator near 134 K, densities
// orders above a liquid's) and for arguments that are no number.
TEST(TransportDomainTest, EveryArgumentGivesAFiniteNumber) {
  const double temperatures[] = {0,      -300,  -1e300, 1e-300,    1,   134.1131606,
                                 273.16, 647.3, 1e300,  kInfinity, kNaN};
  const double densities[] = {0, -5, 1e-300, 322, 1e5, 1e300, kInfinity, kNaN};
  const ConductivityState state{6378, 6.0, 14000, 43.5};
  for (const double T : temperatures) {
    EXPECT_TRUE(std::isfinite(SurfaceTension(T))) << T << " K";
    for (const double density : densities) {
      SCOPED_TRACE(testing::Message() << T << " K, " << density << " kg/m³");
      EXPECT_TRUE(std::isfinite(Viscosity(T, density)));
      EXPECT_TRUE(std::isfinite(ThermalConductivityBackground(T, density)));
      EXPECT_TRUE(std::isfinite(ThermalConductivity(T, density, state)));
    }
  }
}

// Density 0, the dilute-gas limit, is in range: the dilute-gas terms alone.
TEST(TransportDomainTest, ZeroDensityIsTheDiluteGas) {
  EXPECT_GT(Viscosity(373.15, 0), 0);
  EXPECT_NEAR(Viscosity(373.15, 0), Viscosity(373.15, 1e-9), 1e-9);
  EXPECT_GT(ThermalConductivityBackground(373.15, 0), 0);
}

// Where a correlation's terms overflow, the result is 0 rather than infinity or NaN.
TEST(TransportDomainTest, OverflowGivesZero) {
  EXPECT_EQ(0, Viscosity(300, 1e300));
  EXPECT_EQ(0, ThermalConductivityBackground(300, 1e300));
  EXPECT_EQ(0, Viscosity(kNaN, 1000));
}

}  // namespace
}  // namespace mirelt
