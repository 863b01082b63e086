#include <gtest/gtest.h>

#include "equations/equations.h"
#include "saturation_functions.h"
#include "significant_digits.h"

namespace mirelt {
namespace {

struct FunctionValues {
  SaturationFunction f;
  const char* name;
  double atLowerEnd;  // 0.0006228 MPa
  double atStart;     // 1 MPa
  double atUpperEnd;  // 22.5865 MPa
};

// Six significant digits.
const FunctionValues kValues[] = {
    {EnthalpyBW, "EnthalpyBW", 1.05002, 762.683, 1948.56},
    {EnthalpySS, "EnthalpySS", 2501.37, 2777.12, 2262.04},
    {LatentHeat, "LatentHeat", 2500.32, 2014.44, 313.479},
    {EntropyBW, "EntropyBW", 0.00383988, 2.13843, 4.19523},
    {EntropySS, "EntropySS", 9.14884, 6.58498, 4.67821},
    {SpecificVolumeBW, "SpecificVolumeBW", 0.00100019, 0.00112723, 0.00230620},
    {SpecificVolumeSS, "SpecificVolumeSS", 202.495, 0.194349, 0.00404414},
};

TEST(SaturationProperties, ValuesAtTheEndsAndTheStartOfTheInterval) {
  for (const auto& values : kValues) {
    SCOPED_TRACE(values.name);
    EXPECT_TRUE(AgreesTo(6, values.atLowerEnd, values.f(0.0006228)));
    EXPECT_TRUE(AgreesTo(6, values.atStart, values.f(1.0)));
    EXPECT_TRUE(AgreesTo(6, values.atUpperEnd, values.f(22.5865)));
  }
}

TEST(SaturationProperties, ExtremaThatTheBisectionMustAvoid) {
  EXPECT_TRUE(AgreesTo(6, 2803.29, EnthalpySS(3.08)));
  EXPECT_LT(EnthalpySS(3.0), EnthalpySS(3.08));
  EXPECT_LT(EnthalpySS(3.2), EnthalpySS(3.08));
  EXPECT_TRUE(AgreesTo(6, 0.00100007, SpecificVolumeBW(0.00081)));
  EXPECT_GT(SpecificVolumeBW(0.0006228), SpecificVolumeBW(0.00081));
}

TEST(SaturationProperties, EveryFunctionEqualsItsRegionEquationRoundedOnce) {
  for (const double p : {0.0006228, 0.01, 1.0, 10.0, 22.064, 22.5865}) {
    const Extended P = p;
    const Extended T = SatTemperature(P);
    EXPECT_EQ(EnthalpyBW(p), static_cast<double>(Region1Enthalpy(P, T)));
    EXPECT_EQ(EnthalpySS(p), static_cast<double>(Region2Enthalpy(P, T)));
    EXPECT_EQ(EntropyBW(p), static_cast<double>(Region1Entropy(P, T)));
    EXPECT_EQ(EntropySS(p), static_cast<double>(Region2Entropy(P, T)));
    EXPECT_EQ(SpecificVolumeBW(p), static_cast<double>(Region1Volume(P, T)));
    EXPECT_EQ(SpecificVolumeSS(p), static_cast<double>(Region2Volume(P, T)));
    EXPECT_EQ(LatentHeat(p), EnthalpySS(p) - EnthalpyBW(p));
  }
}

}  // namespace
}  // namespace mirelt
