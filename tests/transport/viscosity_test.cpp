#include <gtest/gtest.h>

#include "equations/significant_digits.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

struct ViscosityCase {
  double T;        // K
  double density;  // kg/m³
  double mu;       // μPa·s
  int digits;      // as printed
};

// IAPWS R12-08, Table 4 (μ̄₂ = 1): every printed digit.
TEST(ViscosityTest, ReleaseVerificationValues) {
  const ViscosityCase cases[] = {
      {298.15, 998, 889.735100, 9}, {298.15, 1200, 1437.649467, 10}, {373.15, 1000, 307.883622, 9},
      {433.15, 1, 14.538324, 8},    {433.15, 1000, 217.685358, 9},   {873.15, 1, 32.619287, 8},
      {873.15, 100, 35.802262, 8},  {873.15, 600, 77.430195, 8},     {1173.15, 1, 44.217245, 8},
      {1173.15, 100, 47.640433, 8}, {1173.15, 400, 64.154608, 8},
  };
  for (const ViscosityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T << " K, " << c.density << " kg/m³");
    EXPECT_TRUE(AgreesTo(c.digits, c.mu, Viscosity(c.T, c.density)));
  }
}

}  // namespace
}  // namespace mirelt
