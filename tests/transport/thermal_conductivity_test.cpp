#include <gtest/gtest.h>

#include "equations/significant_digits.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

struct ConductivityCase {
  double T;        // K
  double density;  // kg/m³
  double lambda;   // mW/(m·K)
  int digits;      // as printed
};

// IAPWS R15-11, Table 4: λ̄₀ λ̄₁ without the critical enhancement, every printed digit.
TEST(ThermalConductivityTest, ReleaseVerificationValues) {
  const ConductivityCase cases[] = {
      {298.15, 0, 18.4341883, 9},
      {298.15, 998, 607.712868, 9},
      {298.15, 1200, 799.038144, 9},
      {873.15, 0, 79.1034659, 9},
  };
  for (const ConductivityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T << " K, " << c.density << " kg/m³");
    EXPECT_TRUE(AgreesTo(c.digits, c.lambda, ThermalConductivityBackground(c.T, c.density)));
  }
}

// Far from the critical point the enhancement vanishes: liquid water at 25 °C is less
// compressible than the reference state, and so is a dilute ideal gas at 900 °C.
TEST(ThermalConductivityTest, NoEnhancementFarFromTheCriticalPoint) {
  struct FarState {
    double T;
    double density;
    ConductivityState state;
  };
  const FarState states[] = {
      {298.15, 998, {4.18, 4.13, 0.449, 890}},
      // (∂ρ/∂p)_T = 1/(R T) with R in MPa·m³/(kg·K).
      {1173.15, 1, {2.4, 1.9, 1 / (0.46151805e-3 * 1173.15), 44.2}},
  };
  for (const FarState& s : states) {
    SCOPED_TRACE(testing::Message() << s.T << " K, " << s.density << " kg/m³");
    EXPECT_EQ(ThermalConductivityBackground(s.T, s.density),
              ThermalConductivity(s.T, s.density, s.state));
  }
}

}  // namespace
}  // namespace mirelt
