#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "equations/equations.h"
#include "regions/regions.h"
#include "states/states.h"

namespace mirelt {
namespace {

State StateAt(double p, double T) {
  const StateOutcome outcome = StateFromPT(p, T);
  EXPECT_TRUE(std::holds_alternative<State>(outcome)) << p << " MPa, " << T << " K";
  return std::holds_alternative<State>(outcome) ? std::get<State>(outcome) : State{};
}

double Below(double x) { return std::nextafter(x, 0.0); }
double Above(double x) { return std::nextafter(x, 1e9); }

struct Crossing {
  const char* boundary;
  double pOn, TOn;          // a state on the boundary
  int regionOn;             // the region IF97 gives the boundary itself
  double pBeyond, TBeyond;  // one ulp across it
  int regionBeyond;
};

// Each boundary belongs to the region IF97's table of regions gives it, and one ulp across
// lies in the neighbour.
TEST(BoundariesTest, EachBoundaryLandsInItsRegion) {
  const double ps500 = static_cast<double>(SatPressure(500));
  const double pB23 = static_cast<double>(B23Pressure(700));
  const Crossing crossings[] = {
      {"623.15 K", 50, 623.15, 1, 50, Above(623.15), 3},
      {"saturation line", Above(ps500), 500, 1, Below(ps500), 500, 2},
      // p_B23(700 K) is rounded to a double: two ulps either side.
      {"B23", Below(Below(pB23)), 700, 2, Above(Above(pB23)), 700, 3},
      {"1073.15 K", 30, 1073.15, 2, 30, Above(1073.15), 5},
      {"623.15 K below B23", 10, 623.15, 2, 10, Above(623.15), 2},
  };
  for (const Crossing& c : crossings) {
    EXPECT_EQ(StateAt(c.pOn, c.TOn).region, c.regionOn) << c.boundary;
    EXPECT_EQ(StateAt(c.pBeyond, c.TBeyond).region, c.regionBeyond) << c.boundary;
  }
}

// The two equations of a boundary differ by no more than IF97's consistency: v 2·10⁻⁴
// relative, h 0.2 kJ/kg, s 0.2 J/(kg·K), c_p and w 0.5 %.
void ExpectConsistent(const State& a, const State& b) {
  EXPECT_NE(a.region, b.region);
  EXPECT_NEAR(a.volume, b.volume, 2e-4 * a.volume);
  EXPECT_NEAR(a.enthalpy, b.enthalpy, 0.2);
  EXPECT_NEAR(a.entropy, b.entropy, 2e-4);
  EXPECT_NEAR(a.isobaricHeatCapacity, b.isobaricHeatCapacity, 5e-3 * a.isobaricHeatCapacity);
  EXPECT_NEAR(a.speedOfSound, b.speedOfSound, 5e-3 * a.speedOfSound);
}

TEST(BoundariesTest, ValuesAgreeAcrossBoundaries) {
  for (const double p : {16.6, 20.0, 40.0, 70.0, 100.0}) {
    SCOPED_TRACE(testing::Message() << "623.15 K, " << p << " MPa");
    ExpectConsistent(StateAt(p, 623.15), StateAt(p, Above(623.15)));
  }
  for (const double p : {20.0, 40.0, 70.0, 100.0}) {
    SCOPED_TRACE(testing::Message() << "B23, " << p << " MPa");
    const double T = static_cast<double>(B23Temperature(p));
    ExpectConsistent(StateAt(p, T - 1e-9), StateAt(p, T + 1e-9));
  }
  for (const double p : {0.001, 1.0, 50.0}) {
    SCOPED_TRACE(testing::Message() << "1073.15 K, " << p << " MPa");
    ExpectConsistent(StateAt(p, 1073.15), StateAt(p, Above(1073.15)));
  }
}

}  // namespace
}  // namespace mirelt
