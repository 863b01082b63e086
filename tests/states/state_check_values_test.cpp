#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "equations/significant_digits.h"
#include "states/states.h"

namespace mirelt {
namespace {

struct CheckState {
  double T;  // K
  double p;  // MPa
  int region;
  Phase phase;
  double v, h, s, cp, w;
};

// Five states per region spread over it, ten significant digits, computed from the
// equations in 40-digit arithmetic (region 3 at its exact density).
constexpr CheckState kCheckStates[] = {
    {273.15, 100, 1, Phase::kWater, 0.9566869391e-3, 0.9538596866e2, -0.8582287093e-2,
     0.3905692521e1, 0.1575525439e4},
    {280, 0.1, 1, Phase::kWater, 0.1000089841e-2, 0.2889343206e2, 0.1041114533, 0.4200974361e1,
     0.1434372263e4},
    {400, 5, 1, Phase::kWater, 0.1063935900e-2, 0.5362105351e3, 0.1596723043e1, 0.4246223990e1,
     0.1521466541e4},
    {550, 20, 1, Phase::kWater, 0.1289163191e-2, 0.1215636668e4, 0.2997686606e1, 0.4950357005e1,
     0.1116358511e4},
    {620, 50, 1, Phase::kWater, 0.1430152680e-2, 0.1559146337e4, 0.3515904287e1, 0.5320477249e1,
     0.9933001398e3},
    {280, 0.0005, 2, Phase::kSteam, 0.2583595245e3, 0.2513847167e4, 0.9295251743e1, 0.1870315785e1,
     0.4143560920e3},
    {400, 0.1, 2, Phase::kSteam, 0.1826205557e1, 0.2730397846e4, 0.7502400892e1, 0.2008059686e1,
     0.4903066732e3},
    {620, 15, 2, Phase::kSteam, 0.1106720792e-1, 0.2663645850e4, 0.5396269379e1, 0.9921211531e1,
     0.4554621895e3},
    {850, 60, 2, Phase::kSupercritical, 0.4444300062e-2, 0.3046304389e4, 0.5524364643e1,
     0.5025944707e1, 0.6467836604e3},
    {1000, 100, 2, Phase::kSupercritical, 0.3768134185e-2, 0.3440403872e4, 0.5775116642e1,
     0.3980347111e1, 0.7933053515e3},
    {630, 20, 3, Phase::kWater, 0.1761691558e-2, 0.1706767391e4, 0.3825886843e1, 0.9871992912e1,
     0.5871058965e3},
    {645, 20, 3, Phase::kSteam, 0.7231943988e-2, 0.2558053323e4, 0.5158558802e1, 0.1570548706e2,
     0.4309343575e3},
    {650, 23, 3, Phase::kSupercritical, 0.2609028594e-2, 0.2009626976e4, 0.4287788734e1,
     0.1083559456e3, 0.3398841169e3},
    {700, 100, 3, Phase::kSupercritical, 0.1534182524e-2, 0.1924869814e4, 0.3958584008e1,
     0.5076043469e1, 0.1018473482e4},
    {800, 80, 3, Phase::kSupercritical, 0.2481105083e-2, 0.2567899973e4, 0.4864031053e1,
     0.6266353699e1, 0.7039099121e3},
    {1100, 0.1, 5, Phase::kSteam, 0.5075973094e1, 0.4223428561e4, 0.9626280649e1, 0.2362812328e1,
     0.7943055025e3},
    {1300, 5, 5, Phase::kSteam, 0.1196743339, 0.4695799574e4, 0.8217144184e1, 0.2523620195e1,
     0.8585517535e3},
    {1700, 20, 5, Phase::kSteam, 0.3941205493e-1, 0.5730596440e4, 0.8269974877e1, 0.2767560102e1,
     0.9819377875e3},
    {2000, 50, 5, Phase::kSupercritical, 0.1884253425e-1, 0.6560595321e4, 0.8291573032e1,
     0.2914961303e1, 0.1080020401e4},
    {2273.15, 1, 5, Phase::kSteam, 0.1049578538e1, 0.7376726349e4, 0.1048931925e2, 0.2931740773e1,
     0.1116486809e4},
};

// h and s to ten digits, or, for a state found from one of them, to the 1e-12 · max(|value|, 1)
// that the inversion promises (s ≈ −0.0086 at 273.15 K and 100 MPa has no ten digits to it).
void ExpectCheckValues(const CheckState& c, const State& state, double caloricTolerance = 0) {
  EXPECT_EQ(state.region, c.region);
  EXPECT_EQ(state.phase, c.phase);
  EXPECT_TRUE(AgreesTo(10, c.v, state.volume));
  EXPECT_NEAR(state.density * state.volume, 1, 1e-15);
  EXPECT_TRUE(AgreesTo(10, c.h, state.enthalpy) ||
              std::fabs(state.enthalpy - c.h) <= caloricTolerance * std::max(std::fabs(c.h), 1.0));
  EXPECT_TRUE(AgreesTo(10, c.s, state.entropy) ||
              std::fabs(state.entropy - c.s) <= caloricTolerance * std::max(std::fabs(c.s), 1.0));
  EXPECT_TRUE(AgreesTo(10, c.cp, state.isobaricHeatCapacity));
  EXPECT_TRUE(AgreesTo(10, c.w, state.speedOfSound));
}

// The region IF97 gives each state, and its values; then the same state found again from its
// own enthalpy and its own entropy.
TEST(StateCheckValuesTest, EveryRegionFromEachKnownPair) {
  for (const CheckState& c : kCheckStates) {
    SCOPED_TRACE(testing::Message() << c.T << " K, " << c.p << " MPa");
    const StateOutcome fromT = StateFromPT(c.p, c.T);
    ASSERT_TRUE(std::holds_alternative<State>(fromT));
    const State& state = std::get<State>(fromT);
    ExpectCheckValues(c, state);
    EXPECT_EQ(state.temperature, c.T);
    EXPECT_EQ(state.pressure, c.p);

    for (const StateOutcome& again :
         {StateFromPH(c.p, state.enthalpy), StateFromPS(c.p, state.entropy)}) {
      ASSERT_TRUE(std::holds_alternative<State>(again));
      ExpectCheckValues(c, std::get<State>(again), 2e-12);
      EXPECT_NEAR(std::get<State>(again).temperature, c.T, 1e-8);
    }
  }
}

// IF97's own verification tables also give u; the internal energy is h − p·v besides.
TEST(StateCheckValuesTest, InternalEnergyOfTheReleaseTables) {
  struct Case {
    double T, p, u;
  };
  for (const Case& c : {Case{300, 3, 0.112324818e3}, Case{500, 3, 0.971934985e3},
                        Case{700, 30, 0.246861076e4}, Case{300, 0.0035, 0.241169160e4},
                        Case{1500, 30, 0.447495124e4}, Case{2000, 30, 0.563707038e4}}) {
    const State state = std::get<State>(StateFromPT(c.p, c.T));
    EXPECT_TRUE(AgreesTo(9, c.u, state.internalEnergy)) << c.T << " K, " << c.p << " MPa";
  }
}

}  // namespace
}  // namespace mirelt
