#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "equations/equations.h"
#include "equations/significant_digits.h"
#include "states/states.h"

namespace mirelt {
namespace {

State StateOf(const StateOutcome& outcome) {
  EXPECT_TRUE(std::holds_alternative<State>(outcome));
  return std::holds_alternative<State>(outcome) ? std::get<State>(outcome) : State{};
}

// Up to 16.529 MPa boiling water and dry steam are those of the saturation functions: their
// values are the wet region's ends, x = 0 and 1 exactly, x in between is the lever rule on
// them, and the mixture's other values are the lever rule on the phases'.
TEST(WetSteamStateTest, DrynessFromTheSaturationFunctions) {
  for (const double p : {0.000611657, 0.005, 0.1, 1.0, 4.0, 10.0, 16.5}) {
    SCOPED_TRACE(testing::Message() << p << " MPa");
    const double hw = EnthalpyBW(p);
    const double hs = EnthalpySS(p);
    const double sw = EntropyBW(p);
    const double ss = EntropySS(p);
    const double Ts = static_cast<double>(SatTemperature(p));
    EXPECT_EQ(StateOf(StateFromPH(p, hw)).dryness, 0);
    EXPECT_EQ(StateOf(StateFromPH(p, hs)).dryness, 1);
    EXPECT_EQ(StateOf(StateFromPS(p, sw)).dryness, 0);
    EXPECT_EQ(StateOf(StateFromPS(p, ss)).dryness, 1);
    for (const double x : {0.1, 0.5, 0.77}) {
      const State fromH = StateOf(StateFromPH(p, hw + x * (hs - hw)));
      EXPECT_EQ(fromH.phase, Phase::kWetSteam);
      EXPECT_EQ(fromH.region, 4);
      EXPECT_EQ(fromH.temperature, Ts);
      EXPECT_NEAR(fromH.dryness, x, 1e-14);
      EXPECT_NEAR(fromH.entropy, sw + x * (ss - sw), 1e-12 * ss);
      const double vw = SpecificVolumeBW(p);
      const double vs = SpecificVolumeSS(p);
      EXPECT_NEAR(fromH.volume, vw + x * (vs - vw), 1e-12 * vs);
      EXPECT_NEAR(fromH.density * fromH.volume, 1, 1e-15);
      const State fromS = StateOf(StateFromPS(p, sw + x * (ss - sw)));
      EXPECT_NEAR(fromS.dryness, x, 1e-13);
      EXPECT_NEAR(fromS.enthalpy, fromH.enthalpy, 1e-12 * hs);
    }
    // A few units of the last digit off the ends are the ends; beyond the inversion's
    // tolerance, one phase.
    EXPECT_EQ(StateOf(StateFromPH(p, hw - 4e-16 * hw)).dryness, 0);
    EXPECT_EQ(StateOf(StateFromPH(p, hs + 4e-16 * hs)).dryness, 1);
    EXPECT_EQ(StateOf(StateFromPH(p, hw - 2e-12 * std::max(hw, 1.0))).phase, Phase::kWater);
    EXPECT_EQ(StateOf(StateFromPH(p, hs + 2e-12 * hs)).phase, Phase::kSteam);
  }
}

// The end of an expansion: live steam's entropy at 0.005 MPa is wet, x ≈ 0.77.
TEST(WetSteamStateTest, EndOfAnExpansion) {
  const State state = StateOf(StateFromPS(0.005, 6.6));
  EXPECT_EQ(state.phase, Phase::kWetSteam);
  EXPECT_NEAR(state.dryness, 0.77, 0.005);
  EXPECT_EQ(state.temperature, static_cast<double>(SatTemperature(0.005)));
}

// Above 16.529 MPa the saturated phases are region 3's at Tₛ(p): densities and so the
// enthalpies of the phases at 640 K, whose saturation pressure is 20.2659422 MPa.
TEST(WetSteamStateTest, RegionThreeWetBand) {
  const double p = static_cast<double>(SatPressure(640));
  const State water = StateOf(StateFromPH(p, 1800));
  EXPECT_EQ(water.phase, Phase::kWater);
  const State wet = StateOf(StateFromPH(p, 2000));
  ASSERT_EQ(wet.phase, Phase::kWetSteam);
  EXPECT_NEAR(wet.temperature, 640, 1e-9);
  // The lever rule between the two densities of the table of saturated densities.
  const double vw = 1 / 0.481612172e3;
  const double vs = 1 / 0.177401243e3;
  EXPECT_NEAR(wet.volume, vw + wet.dryness * (vs - vw), 1e-8 * vs);
  const State steam = StateOf(StateFromPH(p, 2500));
  EXPECT_EQ(steam.phase, Phase::kSteam);
  EXPECT_EQ(steam.region, 3);
}

// In the last 9 Pa below the critical pressure region 3 has no vapour root at Tₛ(p): there
// is no wet band, and a value that would be wet just below is region 3.
TEST(WetSteamStateTest, NoWetBandInTheLastPascals) {
  EXPECT_EQ(StateOf(StateFromPH(22.06399, 2087)).phase, Phase::kWetSteam);
  const State state = StateOf(StateFromPH(22.064 - 5e-6, 2087));
  EXPECT_EQ(state.region, 3);
  EXPECT_NE(state.phase, Phase::kWetSteam);
}

// A temperature equal to Tₛ(p) is water: (p, T) never gives a mixture. The smallest double
// at or above pₛ(T) is water, the one below it steam.
TEST(WetSteamStateTest, SaturationTemperatureIsWater) {
  for (const double T : {280.0, 453.035632, 600.0}) {
    const Extended ps = SatPressure(T);
    double onLine = static_cast<double>(ps);
    if (onLine < ps) onLine = std::nextafter(onLine, 100.0);
    EXPECT_EQ(StateOf(StateFromPT(onLine, T)).phase, Phase::kWater) << T << " K";
    EXPECT_EQ(StateOf(StateFromPT(std::nextafter(onLine, 0.0), T)).phase, Phase::kSteam) << T;
  }
}

// Where pₛ(T) is a double itself, the state at (pₛ(T), T) lies on the saturation line
// exactly: water, not steam.
TEST(WetSteamStateTest, ExactlyOnTheSaturationLineIsWater) {
  int found = 0;
  for (double T = 300; found < 3 && T < 600; T = std::nextafter(T + 0.01, 1e9)) {
    const Extended ps = SatPressure(T);
    const double p = static_cast<double>(ps);
    if (p != ps) continue;
    ++found;
    const State state = StateOf(StateFromPT(p, T));
    EXPECT_EQ(state.phase, Phase::kWater) << T << " K";
    EXPECT_EQ(state.region, 1) << T << " K";
  }
  EXPECT_EQ(found, 3);
}

// A mixture has no heat capacities, speed of sound or transport properties.
TEST(WetSteamStateTest, NoTransportForAMixture) {
  const State wet = StateOf(StateFromPH(1, 2000));
  ASSERT_EQ(wet.phase, Phase::kWetSteam);
  EXPECT_FALSE(TransportOf(wet).has_value());
  EXPECT_FALSE(TransportExtrapolated(wet));
}

}  // namespace
}  // namespace mirelt
