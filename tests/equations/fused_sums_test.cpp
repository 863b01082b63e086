#include <gtest/gtest.h>

#include <cmath>

#include "equations/equations.h"
#include "equations/region1.h"
#include "equations/region2.h"

namespace mirelt {
namespace {

// The entropies sum γ and γτ in one pass; each sum must come out bit for bit as when it is
// summed on its own, at every saturation state.
TEST(FusedSumsTest, OnePassGivesTheSeparateSums) {
  for (int i = 0; i <= 400; ++i) {
    const Extended p = 0.0006228L * std::pow(22.5865L / 0.0006228L, i / 400.0L);
    const Extended T = SatTemperature(p);
    SCOPED_TRACE(testing::Message() << static_cast<double>(p) << " MPa");

    PrepareRegion1(p, T);
    const Extended a = 7.1L - CurrentPi;
    const Extended b = CurrentTau - 1.222L;
    const SumAndTau region1 = Region1GammaAndTau(a, b);
    EXPECT_EQ(region1.sum, Region1Gamma(a, b));
    EXPECT_EQ(region1.tau, Region1GammaTau(a, b));

    PrepareRegion2(p, T);
    const Extended c = CurrentTau - 0.5L;
    const SumAndTau ideal = Region2Gamma0AndTau(CurrentPi, CurrentTau);
    EXPECT_EQ(ideal.sum, Region2Gamma0(CurrentPi, CurrentTau));
    EXPECT_EQ(ideal.tau, Region2Gamma0Tau(CurrentTau));
    const SumAndTau residual = Region2GammaRAndTau(CurrentPi, c);
    EXPECT_EQ(residual.sum, Region2GammaR(CurrentPi, c));
    EXPECT_EQ(residual.tau, Region2GammaRTau(CurrentPi, c));
  }
}

}  // namespace
}  // namespace mirelt
