#include "equations/integer_power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace mirelt {
namespace {

// The sums use exponents from -42 to 58.
constexpr std::int32_t kLargestExponent = 63;

TEST(IntPower, PowersOfTwoAreExactForEveryExponent) {
  for (std::int32_t k = -kLargestExponent; k <= kLargestExponent; ++k) {
    EXPECT_EQ(IntPower(2.0L, k), std::ldexp(1.0L, k)) << "k = " << k;
    EXPECT_EQ(IntPower(0.5L, k), std::ldexp(1.0L, -k)) << "k = " << k;
  }
}

TEST(IntPower, AgreesWithTheLibraryPowerToExtendedPrecision) {
  for (const Extended x : {7.1L, 0.9133L, 3.86L, 22.5865L, 0.0006228L, 1.48L, -1.7L}) {
    for (std::int32_t k = -kLargestExponent; k <= kLargestExponent; ++k) {
      const Extended expected = std::pow(x, static_cast<Extended>(k));
      EXPECT_NEAR(IntPower(x, k) / expected, 1.0L, 1e-16L) << "x = " << x << ", k = " << k;
    }
  }
}

TEST(IntPower, ZerothPowerIsOneEvenOfZero) {
  EXPECT_EQ(IntPower(0.0L, 0), 1.0L);
  EXPECT_EQ(IntPower(-3.0L, 0), 1.0L);
}

}  // namespace
}  // namespace mirelt
