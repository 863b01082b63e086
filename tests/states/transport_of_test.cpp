#include <gtest/gtest.h>

#include <variant>

#include "equations/significant_digits.h"
#include "states/states.h"

namespace mirelt {
namespace {

// The release's own sample points of R15-11 and the R12-08 points inside IF97, as (p, T)
// states: the chain region → density → μ, λ against the release's values.
TEST(TransportOfTest, ReleaseSamplePoints) {
  struct Case {
    double T, p;
    double mu;      // μPa·s
    double lambda;  // mW/(m·K)
    int digits;
  };
  const Case cases[] = {
      {620, 20, 70.9051068, 481.485195, 9},
      {620, 50, 84.1527945, 545.038940, 9},
      {650, 0.3, 23.4877453, 52.2311024, 9},
      {800, 50, 39.3727534, 177.709914, 9},
      {298.15, 0.2220166273e1, 889.735100, 0.6077128676e3, 8},
      {873.15, 0.3360755940e2, 35.802262, 0.1167394765e3, 8},
      {1173.15, 0.5411120833, 44.217245, 0.1200399223e3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T << " K, " << c.p << " MPa");
    const State state = std::get<State>(StateFromPT(c.p, c.T));
    const auto transport = TransportOf(state);
    ASSERT_TRUE(transport.has_value());
    EXPECT_TRUE(AgreesTo(c.digits, c.mu, transport->viscosity));
    EXPECT_TRUE(AgreesTo(c.digits, c.lambda, transport->thermalConductivity * 1e3));
    // ν = μ/ρ, a = λ/(ρ·c_p), Pr = ν/a, in mm²/s.
    EXPECT_NEAR(transport->kinematicViscosity, c.mu / state.density, 1e-7 * c.mu / state.density);
    EXPECT_NEAR(transport->prandtl, transport->kinematicViscosity / transport->thermalDiffusivity,
                1e-12 * transport->prandtl);
    EXPECT_NEAR(transport->thermalDiffusivity,
                c.lambda / (state.density * state.isobaricHeatCapacity),
                1e-7 * transport->thermalDiffusivity);
  }
}

// The correlations hold up to 1173.15 K; above, in region 5, they are extrapolated.
TEST(TransportOfTest, ExtrapolatedAbove1173K) {
  EXPECT_FALSE(TransportExtrapolated(std::get<State>(StateFromPT(1, 1173.15))));
  const State hot = std::get<State>(StateFromPT(1, std::nextafter(1173.15, 2000.0)));
  EXPECT_TRUE(TransportExtrapolated(hot));
  const State hottest = std::get<State>(StateFromPT(50, 2273.15));
  EXPECT_TRUE(TransportExtrapolated(hottest));
  const auto transport = TransportOf(hottest);
  ASSERT_TRUE(transport.has_value());
  EXPECT_GT(transport->viscosity, 0);
  EXPECT_GT(transport->thermalConductivity, 0);
}

}  // namespace
}  // namespace mirelt
