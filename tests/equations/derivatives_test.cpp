#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "equations/equations.h"
#include "equations/region1.h"
#include "equations/region2.h"
#include "region_functions.h"
#include "significant_digits.h"

namespace mirelt {
namespace {

struct VerificationPoint {
  const RegionFunctions& region;
  Extended p;   // MPa
  Extended T;   // K
  Extended cp;  // kJ/(kg·K)
  Extended w;   // m/s
};

// IF97 Table 5 (region 1) and Table 15 (region 2).
const VerificationPoint kVerificationPoints[] = {
    {kRegion1Functions, 3, 300, 0.417301218e1L, 0.150773921e4L},
    {kRegion1Functions, 80, 300, 0.401008987e1L, 0.163469054e4L},
    {kRegion1Functions, 3, 500, 0.465580682e1L, 0.124071337e4L},
    {kRegion2Functions, 0.0035L, 300, 0.191300162e1L, 0.427920172e3L},
    {kRegion2Functions, 0.0035L, 700, 0.208141274e1L, 0.644289068e3L},
    {kRegion2Functions, 30, 700, 0.103505092e2L, 0.480386523e3L},
};

// Saturation states over the accepted pressures, 0.000611 to 22.128 MPa, evenly in ln p;
// above 623.15 K both regions are extrapolated, and the identities must still hold.
std::vector<Extended> SaturationPressures() {
  std::vector<Extended> pressures;
  constexpr int kSteps = 80;
  for (int i = 0; i <= kSteps; ++i) {
    pressures.push_back(0.000611L * std::pow(22.128L / 0.000611L, i / Extended{kSteps}));
  }
  return pressures;
}

// w² = (c_p/c_v)·(−v²/(∂v/∂p)_T), a thermodynamic identity that the IF97 formula for w does
// not use; 10⁶ turns MPa·m³/kg into m²/s².
Extended SpeedOfSoundFromHeatCapacities(const RegionFunctions& region, Extended p, Extended T) {
  const Extended v = region.volume(p, T);
  const Extended ratio = region.isobaricHeatCapacity(p, T) / region.isochoricHeatCapacity(p, T);
  return std::sqrt(1e6L * ratio * (-v * v / region.volumeByPressure(p, T)));
}

TEST(RegionDerivatives, MatchIf97VerificationValues) {
  for (const auto& point : kVerificationPoints) {
    SCOPED_TRACE(testing::Message()
                 << point.region.name << ", p = " << point.p << ", T = " << point.T);
    EXPECT_TRUE(AgreesTo(9, point.cp, point.region.isobaricHeatCapacity(point.p, point.T)));
    EXPECT_TRUE(AgreesTo(9, point.w, point.region.speedOfSound(point.p, point.T)));
    // c_v and (∂v/∂p)_T, through the identity.
    EXPECT_TRUE(
        AgreesTo(9, point.w, SpeedOfSoundFromHeatCapacities(point.region, point.p, point.T)));
  }
}

// The slope of f at x by central differences over x ± (1e-6·x + extra): in extended
// precision its error stays near 1e-12.
template <typename F>
Extended Slope(F f, Extended x, Extended extra = 0) {
  const Extended step = 1e-6L * x + extra;
  const Extended up = x + step;
  const Extended down = x - step;
  return (f(up) - f(down)) / (up - down);
}

struct DifferencedRegion {
  const RegionFunctions& functions;
  // MPa, added to the step of a pressure difference: the volume of the liquid hardly changes
  // at low pressures, and a difference over 1e-6·p drowns in its last digits.
  Extended pressureStep;
};

const DifferencedRegion kDifferencedRegions[] = {{kRegion1Functions, 1e-4L},
                                                 {kRegion2Functions, 0}};

// Each derivative against differences of the volume and the enthalpy, which the IF97 tables
// verify: (∂v/∂p)_T, c_p = (∂h/∂T)_p and c_p − c_v = −T (∂v/∂T)_p² / (∂v/∂p)_T (10³ turns
// MPa·m³/(kg·K) into kJ/(kg·K)).
TEST(RegionDerivatives, AgreeWithDifferencesOfVolumeAndEnthalpyAlongTheSaturationLine) {
  for (const Extended p : SaturationPressures()) {
    const Extended T = SatTemperature(p);
    for (const auto& [region, pressureStep] : kDifferencedRegions) {
      SCOPED_TRACE(testing::Message() << region.name << ", p = " << p << ", T = " << T);
      const auto volumeAtT = [&](Extended x) { return region.volume(x, T); };
      const auto volumeAtP = [&](Extended x) { return region.volume(p, x); };
      const auto enthalpyAtP = [&](Extended x) { return region.enthalpy(p, x); };
      const Extended volumeByPressure = region.volumeByPressure(p, T);
      const Extended cp = region.isobaricHeatCapacity(p, T);
      const Extended cv = region.isochoricHeatCapacity(p, T);
      const Extended volumeByTemperature = Slope(volumeAtP, T);

      EXPECT_NEAR(volumeByPressure, Slope(volumeAtT, p, pressureStep),
                  1e-8L * std::fabs(volumeByPressure));
      EXPECT_NEAR(cp, Slope(enthalpyAtP, T), 1e-8L * std::fabs(cp));
      // Near 4 °C (∂v/∂T)_p and so c_p − c_v vanish: the tolerance follows c_p.
      EXPECT_NEAR(cp - cv, -1e3L * T * volumeByTemperature * volumeByTemperature / volumeByPressure,
                  1e-8L * std::fabs(cp));
    }
  }
}

// The isothermal compressibility −(1/v)(∂v/∂p)_T in its reduced form: −π γππ / (p γπ) in
// region 1, (1 − π² γʳππ) / (p (1 + π γʳπ)) in region 2.
TEST(RegionDerivatives, IsothermalCompressibilityMatchesItsReducedForm) {
  std::vector<std::pair<Extended, Extended>> states;
  for (const auto& point : kVerificationPoints) states.emplace_back(point.p, point.T);
  for (const Extended p : SaturationPressures()) states.emplace_back(p, SatTemperature(p));
  for (const auto& [p, T] : states) {
    SCOPED_TRACE(testing::Message() << "p = " << p << ", T = " << T);

    PrepareRegion1(p, T);
    const Extended pi1 = CurrentPi;
    const Extended a = 7.1L - CurrentPi;
    const Extended b = CurrentTau - 1.222L;
    const Extended reduced1 = -pi1 * Region1SecondDerivatives(a, b).piPi / (p * Region1GammaPi(a, b));
    const Extended region1 = -Region1VolumeByPressure(p, T) / Region1Volume(p, T);
    EXPECT_NEAR(region1, reduced1, 1e-15L * std::fabs(reduced1));

    PrepareRegion2(p, T);
    const Extended pi2 = CurrentPi;
    const Extended c = CurrentTau - 0.5L;
    const Extended reduced2 =
        (1 - pi2 * pi2 * Region2ResidualSecondDerivatives(pi2, c).piPi) / (p * (1 + pi2 * Region2GammaRPi(pi2, c)));
    const Extended region2 = -Region2VolumeByPressure(p, T) / Region2Volume(p, T);
    EXPECT_NEAR(region2, reduced2, 1e-15L * std::fabs(reduced2));
  }
}

}  // namespace
}  // namespace mirelt
