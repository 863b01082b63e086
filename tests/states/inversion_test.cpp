#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <variant>

#include "regions/regions.h"
#include "states/states.h"

namespace mirelt {
namespace {

bool Reached(double value, double target) {
  return std::fabs(value - target) <= 1e-12 * std::max(std::fabs(target), 1.0);
}

// (p, T) drawn over all of IF97: p log-uniform from the lowest pressure to 100 MPa (to 50 MPa
// above 1073.15 K), T uniform, and a band of states around the critical point.
class InversionTest : public testing::Test {
 protected:
  std::mt19937_64 random_{20261216};

  std::pair<double, double> AnyState() {
    std::uniform_real_distribution<double> unit(0, 1);
    if (unit(random_) < 0.1) {
      return {22.064 + (unit(random_) - 0.5), 647.096 + 2 * (unit(random_) - 0.5)};
    }
    const double T = 273.15 + unit(random_) * (2273.15 - 273.15);
    const double highest = T > 1073.15 ? 50 : 100;
    const double p = kLowestPressure * std::pow(highest / kLowestPressure, unit(random_));
    return {p, T};
  }
};

// h(p, T(p, h)) and s(p, T(p, s)) give the value back to 1e-12 · max(|value|, 1), and the
// temperature is the one the value came from, wherever the two land in the same region; a
// region 3 density from (p, T) gives p back from the basic equation to 1e-12.
TEST_F(InversionTest, EnthalpyAndEntropyComeBackOverTheWholeRange) {
  for (int i = 0; i < 100000; ++i) {
    const auto [p, T] = AnyState();
    const StateOutcome outcome = StateFromPT(p, T);
    ASSERT_TRUE(std::holds_alternative<State>(outcome)) << p << " MPa, " << T << " K";
    const State& state = std::get<State>(outcome);
    const StateOutcome fromH = StateFromPH(p, state.enthalpy);
    const StateOutcome fromS = StateFromPS(p, state.entropy);
    ASSERT_TRUE(std::holds_alternative<State>(fromH)) << p << " MPa, " << T << " K";
    ASSERT_TRUE(std::holds_alternative<State>(fromS)) << p << " MPa, " << T << " K";
    const State& h = std::get<State>(fromH);
    const State& s = std::get<State>(fromS);
    ASSERT_TRUE(Reached(h.enthalpy, state.enthalpy)) << p << " MPa, " << T << " K";
    ASSERT_TRUE(Reached(s.entropy, state.entropy)) << p << " MPa, " << T << " K";
    if (state.region == 3) {
      const Extended back = Region3Pressure(state.density, state.temperature).pressure;
      ASSERT_LE(std::fabs(back / p - 1), 1e-12) << p << " MPa, " << T << " K";
    }
    if (h.region == state.region) {
      EXPECT_NEAR(h.temperature, T, 1e-6 * T) << p << " MPa";
    }
    if (s.region == state.region) {
      EXPECT_NEAR(s.temperature, T, 1e-6 * T) << p << " MPa";
    }
  }
}

}  // namespace
}  // namespace mirelt
