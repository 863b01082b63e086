#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "equations/equations.h"
#include "states/states.h"

namespace mirelt {
namespace {

State WetEnd(const StateOutcome& outcome) {
  EXPECT_TRUE(std::holds_alternative<State>(outcome));
  return std::holds_alternative<State>(outcome) ? std::get<State>(outcome) : State{};
}

void ExpectNearRelative(double actual, double expected, double tolerance) {
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected));
}

// Boiling water and dry steam are the ends of the wet steam of (p, h) and (p, s), on both
// sides of 16.529 MPa, where region 3 takes over from regions 1 and 2, up to just below the
// critical pressure.
TEST(SaturatedStatesTest, AreTheEndsOfWetSteam) {
  for (const double p : {0.00062, 0.1, 1.0, 13.0, 16.5, 16.6, 20.0, 22.0, 22.06}) {
    SCOPED_TRACE(testing::Message() << p << " MPa");
    const auto pair = SaturatedStates(p);
    ASSERT_TRUE(pair.has_value());
    const double Ts = static_cast<double>(SatTemperature(p));
    const int region = p <= 16.529 ? 1 : 3;
    EXPECT_EQ(pair->water.region, region);
    EXPECT_EQ(pair->steam.region, region == 1 ? 2 : 3);
    for (const auto& [phase, state, dryness] :
         {std::tuple{Phase::kWater, pair->water, 0.0}, std::tuple{Phase::kSteam, pair->steam, 1.0}}) {
      EXPECT_EQ(state.phase, phase);
      EXPECT_EQ(state.pressure, p);
      EXPECT_EQ(state.temperature, Ts);
      for (const State& end : {WetEnd(StateFromPH(p, state.enthalpy)),
                               WetEnd(StateFromPS(p, state.entropy))}) {
        EXPECT_EQ(end.phase, Phase::kWetSteam);
        EXPECT_EQ(end.dryness, dryness);
        ExpectNearRelative(end.enthalpy, state.enthalpy, 1e-12);
        ExpectNearRelative(end.entropy, state.entropy, 1e-12);
        ExpectNearRelative(end.volume, state.volume, 1e-12);
      }
      // A whole single phase: what wet steam lacks is there.
      EXPECT_GT(state.isobaricHeatCapacity, 0);
      EXPECT_GT(state.isochoricHeatCapacity, 0);
      EXPECT_GT(state.speedOfSound, 0);
      EXPECT_TRUE(TransportOf(state).has_value());
    }
    EXPECT_GT(pair->water.density, pair->steam.density);
  }
}

// Where the saturation functions hold (up to 623.15 K), the same h and s as they give.
TEST(SaturatedStatesTest, AgreeWithTheSaturationFunctions) {
  for (const double p : {0.00062, 0.005, 0.1, 1.0, 4.0, 10.0, 16.5}) {
    SCOPED_TRACE(testing::Message() << p << " MPa");
    const auto pair = SaturatedStates(p);
    ASSERT_TRUE(pair.has_value());
    ExpectNearRelative(pair->water.enthalpy, EnthalpyBW(p), 1e-12);
    ExpectNearRelative(pair->steam.enthalpy, EnthalpySS(p), 1e-12);
    ExpectNearRelative(pair->water.entropy, EntropyBW(p), 1e-12);
    ExpectNearRelative(pair->steam.entropy, EntropySS(p), 1e-12);
  }
}

// No saturation line from the critical pressure up, and for a pressure refused.
TEST(SaturatedStatesTest, NoneWhereTheIsobarMeetsNoSaturationLine) {
  for (const double p : {22.064, 25.0, 100.0, 0.0006, 0.0, 101.0, -1.0,
                         std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(testing::Message() << p << " MPa");
    EXPECT_FALSE(SaturatedStates(p).has_value());
  }
}

// At the lowest pressures the line is met exactly where 273.15 K is water.
TEST(SaturatedStatesTest, FromWhere273KIsWater) {
  const double edge = static_cast<double>(SatPressure(kLowestTemperature));
  int met = 0;
  for (const double p : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1.0)}) {
    SCOPED_TRACE(testing::Message() << p << " MPa");
    const StateOutcome lowest = StateFromPT(p, kLowestTemperature);
    ASSERT_TRUE(std::holds_alternative<State>(lowest));
    const bool water = std::get<State>(lowest).phase == Phase::kWater;
    EXPECT_EQ(SaturatedStates(p).has_value(), water);
    met += water ? 1 : 0;
  }
  EXPECT_GT(met, 0);
  EXPECT_LT(met, 3);
}

}  // namespace
}  // namespace mirelt
