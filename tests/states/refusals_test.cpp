#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "states/states.h"

namespace mirelt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Below(double x) { return std::nextafter(x, -1e9); }
double Above(double x) { return std::nextafter(x, 1e9); }

struct Edge {
  double p, T;
  bool accepted;
  RefusedValue refused;  // when not accepted
  double lowest, highest;
};

// At and just beyond every edge of IF97's (p, T) range; the refusal names the range left.
TEST(RefusalsTest, PressureAndTemperatureEdges) {
  const Edge edges[] = {
      {kLowestPressure, 300, true, {}, 0, 0},
      {Below(kLowestPressure), 300, false, RefusedValue::kPressure, kLowestPressure, 100},
      {0, 300, false, RefusedValue::kPressure, kLowestPressure, 100},
      {-1, 300, false, RefusedValue::kPressure, kLowestPressure, 100},
      {100, 300, true, {}, 0, 0},
      {Above(100), 300, false, RefusedValue::kPressure, kLowestPressure, 100},
      {kNaN, 300, false, RefusedValue::kPressure, kLowestPressure, 100},
      {kInfinity, 300, false, RefusedValue::kPressure, kLowestPressure, 100},
      {1, 273.15, true, {}, 0, 0},
      {1, Below(273.15), false, RefusedValue::kTemperature, 273.15, 2273.15},
      {1, 2273.15, true, {}, 0, 0},
      {1, Above(2273.15), false, RefusedValue::kTemperature, 273.15, 2273.15},
      {50, 2273.15, true, {}, 0, 0},
      {Above(50), 1073.15, true, {}, 0, 0},
      {Above(50), Above(1073.15), false, RefusedValue::kTemperature, 273.15, 1073.15},
      {100, Above(1073.15), false, RefusedValue::kTemperature, 273.15, 1073.15},
      {1, kNaN, false, RefusedValue::kTemperature, 273.15, 2273.15},
      {1, -kInfinity, false, RefusedValue::kTemperature, 273.15, 2273.15},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(testing::Message() << e.p << " MPa, " << e.T << " K");
    const StateOutcome outcome = StateFromPT(e.p, e.T);
    if (e.accepted) {
      EXPECT_TRUE(std::holds_alternative<State>(outcome));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    const Refusal& refusal = std::get<Refusal>(outcome);
    EXPECT_EQ(refusal.value, e.refused);
    EXPECT_EQ(refusal.lowest, e.lowest);
    EXPECT_EQ(refusal.highest, e.highest);
  }
}

// An enthalpy or entropy is refused outside the values of 273.15 K and of the highest
// temperature at that pressure; the refusal gives that range, and its ends are accepted.
TEST(RefusalsTest, CaloricEdgesAreTheRangeAtThatPressure) {
  struct Kind {
    StateOutcome (*from)(double, double);
    double State::*value;
    RefusedValue refused;
  };
  const Kind kinds[] = {{StateFromPH, &State::enthalpy, RefusedValue::kEnthalpy},
                        {StateFromPS, &State::entropy, RefusedValue::kEntropy}};
  for (const Kind& kind : kinds) {
    for (const double p : {1e-9, 0.0001, 0.1, 10.0, 20.0, 50.0, Above(50), 100.0}) {
      SCOPED_TRACE(testing::Message() << p << " MPa");
      const double top = p > 50 ? 1073.15 : 2273.15;
      const double lowest = std::get<State>(StateFromPT(p, 273.15)).*kind.value;
      const double highest = std::get<State>(StateFromPT(p, top)).*kind.value;
      for (const double beyond : {Below(lowest), Above(highest), kNaN, kInfinity, -kInfinity}) {
        const StateOutcome outcome = kind.from(p, beyond);
        ASSERT_TRUE(std::holds_alternative<Refusal>(outcome)) << beyond;
        const Refusal& refusal = std::get<Refusal>(outcome);
        EXPECT_EQ(refusal.value, kind.refused);
        EXPECT_NEAR(refusal.lowest, lowest, 1e-12 * std::max(std::fabs(lowest), 1.0));
        EXPECT_NEAR(refusal.highest, highest, 1e-12 * highest);
      }
      for (const double end : {lowest, highest}) {
        const StateOutcome outcome = kind.from(p, end);
        ASSERT_TRUE(std::holds_alternative<State>(outcome)) << end;
      }
      EXPECT_TRUE(std::holds_alternative<Refusal>(kind.from(0, lowest)));
    }
  }
}

}  // namespace
}  // namespace mirelt
