#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "equations/equations.h"
#include "saturation_functions.h"
#include "significant_digits.h"

namespace mirelt {
namespace {

// Counts the evaluations that SolvePressure makes of F.
template <SaturationFunction F>
struct Counted {
  static inline int calls = 0;
  static double Call(double p) {
    ++calls;
    return F(p);
  }
};

testing::AssertionResult Reaches(const NamedFunction& fn, double target,
                                 std::optional<double> pressure) {
  if (!pressure) return testing::AssertionFailure() << fn.name << " never reaches " << target;
  const double miss = std::fabs(fn.f(*pressure) - target);
  if (miss < 1e-12) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fn.name << "(" << *pressure << ") misses " << target << " by " << miss;
}

TEST(SolvePressure, TargetMetAtTheStartReturnsOneAfterOneEvaluation) {
  using CountedEnthalpy = Counted<EnthalpyBW>;
  CountedEnthalpy::calls = 0;
  const auto p = SolvePressure(true, CountedEnthalpy::Call, EnthalpyBW(1));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, 1.0);
  EXPECT_EQ(CountedEnthalpy::calls, 1);
}

struct Solution {
  NamedFunction fn;
  double target;
  double pressure;  // MPa, six significant digits
};

const Solution kSolutions[] = {
    {kSaturationFunctions[1], 2770, 0.834108},  // never the solution above 3.08 MPa
    {kSaturationFunctions[1], 2508, 0.000806174}, {kSaturationFunctions[0], 1.06, 0.000622907},
    {kSaturationFunctions[0], 1875.34, 21.1110},  {kSaturationFunctions[2], 2000, 1.09636},
    {kSaturationFunctions[2], 560, 20.4104},      {kSaturationFunctions[3], 1, 0.0365538},
    {kSaturationFunctions[4], 7, 0.292515},       {kSaturationFunctions[6], 1, 0.175682},
    {kSaturationFunctions[5], 0.0015, 11.3089},
};

TEST(SolvePressure, FindsTheKnownSolutions) {
  for (const auto& solution : kSolutions) {
    const auto p = SolvePressure(solution.fn.increasing, solution.fn.f, solution.target);
    EXPECT_TRUE(Reaches(solution.fn, solution.target, p));
    if (p) {
      EXPECT_TRUE(AgreesTo(6, solution.pressure, *p)) << solution.fn.name;
    }
  }
}

// Lowest pressure of the range on which each function is monotone and the bisection from
// 1 MPa can find every value of it; EnthalpySS turns down above 3.08 MPa, so only its
// rising part below the start value is searched.
struct MonotoneRange {
  double low;
  double high;
};

MonotoneRange RangeOf(const NamedFunction& fn) {
  if (fn.f == EnthalpySS) return {0.0006229, 0.999};
  if (fn.f == SpecificVolumeBW) return {0.00107, 22.58};
  return {0.0006229, 22.58};
}

TEST(SolvePressure, RoundTripsOverAGridOfPressures) {
  constexpr int kSteps = 40;
  for (const auto& fn : kSaturationFunctions) {
    const auto [low, high] = RangeOf(fn);
    for (int i = 0; i <= kSteps; ++i) {
      const double p0 = low * std::pow(high / low, static_cast<double>(i) / kSteps);
      const double target = fn.f(p0);
      EXPECT_TRUE(Reaches(fn, target, SolvePressure(fn.increasing, fn.f, target))) << "p0 = " << p0;
    }
  }
}

// Above a few MPa the rounding noise of sums formed in double exceeds 1e-12 kJ/kg, and
// about one in four of these targets is never reached; in extended precision all are.
TEST(SolvePressure, ReachesRoundEnthalpyAndLatentHeatTargetsAtHighPressure) {
  const NamedFunction& water = kSaturationFunctions[0];
  const NamedFunction& latentHeat = kSaturationFunctions[2];
  for (double target = 1000; target <= 1940; target += 20) {
    EXPECT_TRUE(Reaches(water, target, SolvePressure(true, EnthalpyBW, target)));
  }
  for (double target = 320; target <= 1600; target += 20) {
    EXPECT_TRUE(Reaches(latentHeat, target, SolvePressure(false, LatentHeat, target)));
  }
}

// Below the dip around 4 °C and above the value at the top of the interval, the volume of
// boiling water has no solution in the half-interval the first step selects.
TEST(SolvePressure, UnreachableTargetsStopWithoutAValue) {
  using CountedVolume = Counted<SpecificVolumeBW>;
  for (const double target : {0.000999, 0.00100005, 0.0025, 0.0028}) {
    CountedVolume::calls = 0;
    EXPECT_FALSE(SolvePressure(true, CountedVolume::Call, target).has_value())
        << "target " << target;
    EXPECT_LE(CountedVolume::calls, 200) << "target " << target;
  }
}

double NotANumber(double) { return std::nan(""); }

TEST(SolvePressure, StopsOnAFunctionWithoutAnswer) {
  using CountedNan = Counted<NotANumber>;
  CountedNan::calls = 0;
  EXPECT_FALSE(SolvePressure(true, CountedNan::Call, 1.0).has_value());
  EXPECT_LE(CountedNan::calls, 200);
}

}  // namespace
}  // namespace mirelt
