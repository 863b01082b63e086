#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "equations/equations.h"
#include "equations/significant_digits.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

constexpr Extended kCriticalTemperature = 647.096L;
constexpr Extended kCriticalDensity = 322;
// Within this of T_c (K), region 3 has no vapour-like root at region 4's p_s(T).
constexpr Extended kNoVapourBelowCritical = 3.5e-5L;

// Of the pressure that the state's properties come with.
Extended RelativeResidual(Extended rho, Extended p, Extended T) {
  return std::fabs(Region3At(rho, T).pressure / p - 1);
}

// The root at (p, T) solves the equation to 1e-12 and lies on the branch that region 4
// gives: denser than 322 kg/m³ above p_s(T) below T_c, lighter below p_s(T) (save in the
// last 35 µK, where there is no lighter root).
void ExpectRootOnItsBranch(Extended p, Extended T) {
  const Extended rho = Region3Density(p, T);
  ASSERT_LE(RelativeResidual(rho, p, T), 1e-12L)
      << static_cast<double>(T) << " K, " << static_cast<double>(p) << " MPa, "
      << static_cast<double>(rho) << " kg/m³";
  if (T < kCriticalTemperature) {
    if (p > SatPressure(T)) {
      ASSERT_GT(rho, kCriticalDensity)
          << static_cast<double>(T) << " K, " << static_cast<double>(p) << " MPa";
    } else if (kCriticalTemperature - T > kNoVapourBelowCritical) {
      ASSERT_LT(rho, kCriticalDensity)
          << static_cast<double>(T) << " K, " << static_cast<double>(p) << " MPa";
    }
  }
}

// 250 isotherms from 623.15 K to 863.15 K, 400 pressures each from p_B23(T) to 100 MPa.
TEST(Region3DensityTest, SolvesTheEquationOverTheRegion) {
  for (int i = 0; i < 250; ++i) {
    const Extended T = 623.15L + 240 * (i + 0.5L) / 250;
    const Extended lowest = B23Pressure(T);
    for (int j = 0; j < 400; ++j) ExpectRootOnItsBranch(lowest + (100 - lowest) * j / 400, T);
  }
}

// 201 × 201 states within 1 K and 0.5 MPa of the critical point.
TEST(Region3DensityTest, SolvesTheEquationNearTheCriticalPoint) {
  for (int i = 0; i <= 200; ++i) {
    const Extended T = kCriticalTemperature - 1 + i / 100.0L;
    for (int j = 0; j <= 200; ++j) ExpectRootOnItsBranch(22.064L - 0.5L + j / 200.0L, T);
  }
}

// Just above and below p_s(T), where the vapour side needs its upper end moved first:
// the roots lie next to the saturated densities on their own branches, as far off as the
// slope (∂ρ/∂p)_T there makes them.
TEST(Region3DensityTest, EitherSideOfTheSaturationPressure) {
  for (const Extended T : {623.2L, 625.0L, 630.0L, 640.0L, 646.0L, 647.0L, 647.09L}) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(T) << " K");
    const Extended ps = SatPressure(T);
    const Extended step = 1e-9L * ps;
    const SaturatedDensities saturated = Region3SaturatedDensities(T);
    ASSERT_TRUE(saturated.vapour.has_value());
    const Extended liquid = Region3Density(ps + step, T);
    const Extended vapour = Region3Density(ps - step, T);
    const Extended liquidShift = step * Region3At(saturated.liquid, T).densityByPressure;
    const Extended vapourShift = step * Region3At(*saturated.vapour, T).densityByPressure;
    EXPECT_NEAR((liquid - saturated.liquid) / liquidShift, 1, 0.01);
    EXPECT_NEAR((*saturated.vapour - vapour) / vapourShift, 1, 0.01);
  }
}

// The critical isotherm is flat to third order, and region 3's p(322 kg/m³, T_c) lies
// 4.8e-11 MPa below p_c: the root at (p_c, T_c) is 322.090686 kg/m³, not 322. There the
// density answers to the pressure's rounding through a cube root: eight digits.
TEST(Region3DensityTest, CriticalPoint) {
  EXPECT_TRUE(AgreesTo(8, 322.090686, Region3Density(22.064L, kCriticalTemperature)));
}

// ρ′ and ρ″ at p_s(T), nine digits.
TEST(Region3DensityTest, SaturatedDensities) {
  const struct {
    Extended T;
    double liquid, vapour;
  } cases[] = {
      {623.15L, 0.574670398e3, 0.113612705e3},   {625, 0.567062014e3, 0.118308455e3},
      {630, 0.544328377e3, 0.132894478e3},       {635, 0.517073141e3, 0.151468812e3},
      {640, 0.481612172e3, 0.177401243e3},       {643, 0.451838117e3, 0.200711666e3},
      {645, 0.422697839e3, 0.224921458e3},       {646, 0.400257302e3, 0.244643422e3},
      {646.5L, 0.383226690e3, 0.260400742e3},    {647, 0.349557840e3, 0.293919406e3},
      {647.09L, 0.329276802e3, 0.314848984e3},   {647.095L, 0.325039314e3, 0.319143510e3},
      {647.0959L, 0.323020650e3, 0.321188158e3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.T) << " K");
    const SaturatedDensities d = Region3SaturatedDensities(c.T);
    EXPECT_TRUE(AgreesTo(9, c.liquid, d.liquid));
    ASSERT_TRUE(d.vapour.has_value());
    EXPECT_TRUE(AgreesTo(9, c.vapour, *d.vapour));
  }
}

// Within 35 µK of T_c region 4's p_s(T) lies above the isotherm's maximum: no vapour root.
TEST(Region3DensityTest, NoSaturatedVapourNextToTheCriticalTemperature) {
  for (const Extended below : {3e-5L, 1e-5L, 1e-7L}) {
    const SaturatedDensities d = Region3SaturatedDensities(kCriticalTemperature - below);
    EXPECT_FALSE(d.vapour.has_value()) << static_cast<double>(below) << " K below";
    EXPECT_GT(d.liquid, kCriticalDensity);
  }
  EXPECT_TRUE(Region3SaturatedDensities(kCriticalTemperature - 4e-5L).vapour.has_value());
  // A pressure just below p_s(T) there has only the liquid-like root.
  const Extended T = kCriticalTemperature - 1e-5L;
  const Extended p = SatPressure(T) - 1e-10L;
  const Extended rho = Region3Density(p, T);
  EXPECT_GT(rho, kCriticalDensity);
  EXPECT_LE(RelativeResidual(rho, p, T), 1e-12L);
  for (const Extended T : {kCriticalTemperature, 700.0L}) {
    const SaturatedDensities d = Region3SaturatedDensities(T);
    EXPECT_TRUE(std::isnan(d.liquid));
    EXPECT_FALSE(d.vapour.has_value());
  }
}

// At a pressure and its saturation temperature, the Newton from the region 1 and the
// ideal-gas densities finds the same two roots as the bracketed solve at that temperature,
// each to its own tolerance: 1e-12 of p is 1e-8 of ρ″ where the isotherm is as flat as at
// 22.0639 MPa.
TEST(Region3DensityTest, SaturatedDensitiesAtAPressure) {
  for (const Extended p : {16.6L, 18.0L, 20.0L, 21.5L, 22.0L, 22.06L, 22.0639L}) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(p) << " MPa");
    const Extended Ts = SatTemperature(p);
    const SaturatedDensities at = Region3SaturatedDensitiesAt(p, Ts);
    const SaturatedDensities bracketed = Region3SaturatedDensities(Ts);
    EXPECT_LE(RelativeResidual(at.liquid, p, Ts), 1e-12L);
    EXPECT_NEAR(at.liquid / bracketed.liquid, 1, 1e-7);
    ASSERT_TRUE(at.vapour.has_value());
    ASSERT_TRUE(bracketed.vapour.has_value());
    EXPECT_LE(RelativeResidual(*at.vapour, p, Ts), 1e-12L);
    EXPECT_NEAR(*at.vapour / *bracketed.vapour, 1, 1e-7);
  }
}

// In the last 9.21e-6 MPa below p_c there is no vapour root at T_s(p).
TEST(Region3DensityTest, NoVapourAtAPressureNextToTheCriticalPressure) {
  for (const Extended p : {22.063995L, 22.0639999L}) {
    const SaturatedDensities at = Region3SaturatedDensitiesAt(p, SatTemperature(p));
    EXPECT_FALSE(at.vapour.has_value()) << static_cast<double>(p) << " MPa";
    EXPECT_LE(RelativeResidual(at.liquid, p, SatTemperature(p)), 1e-12L);
  }
}

// Outside region 3's pressures, or given something that is no number, there is no root:
// not a number, never a bracket end passed off as one.
TEST(Region3DensityTest, NoRootIsNotANumber) {
  constexpr Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
  const struct {
    Extended p, T;
  } cases[] = {{nan, 650},  {25, nan}, {infinity, 650}, {-infinity, 650},
               {0.5L, 700}, {5, 630},  {1000, 650},     {0, 700}};
  for (const auto& c : cases) {
    EXPECT_TRUE(std::isnan(Region3Density(c.p, c.T)))
        << static_cast<double>(c.p) << " MPa, " << static_cast<double>(c.T) << " K";
  }
  EXPECT_TRUE(std::isnan(Region3SaturatedDensities(nan).liquid));
  const SaturatedDensities at = Region3SaturatedDensitiesAt(nan, nan);
  EXPECT_TRUE(std::isnan(at.liquid));
  EXPECT_FALSE(at.vapour.has_value());
}

}  // namespace
}  // namespace mirelt
