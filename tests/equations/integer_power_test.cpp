#include "equations/integer_power.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace mirelt {
namespace {

// Binary exponentiation exactly as written: lowest bit first, squaring after each bit.
Extended PlainIntegerPower(Extended x, std::int32_t k) {
  if (k == 0) return 1;
  std::uint32_t m = k < 0 ? -static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
  Extended r = 1;
  Extended s = x;
  for (;;) {
    if (m & 1u) r = r * s;
    m >>= 1;
    if (m == 0) break;
    s = s * s;
  }
  return k < 0 ? 1 / r : r;
}

TEST(IntegerPowers, EveryExponentIsBitForBitThePlainLoop) {
  // Bases from the ranges the sums see: a, b of region 1; π, τ, c of region 2.
  for (const Extended x : {5.73L, 7.1L, 0.9133L, 3.86L, 0.0006228L, 22.5865L, 0.83L, 1.98L,
                           0.33L, 1.48L, -1.7L}) {
    const IntegerPowers powers(x);
    for (std::int32_t k = -IntegerPowers::kMaxExponent; k <= IntegerPowers::kMaxExponent; ++k) {
      EXPECT_EQ(powers(k), PlainIntegerPower(x, k)) << "x = " << x << ", k = " << k;
    }
  }
}

TEST(IntegerPowers, ZerothPowerIsOneEvenOfZero) {
  EXPECT_EQ(IntegerPowers(0.0L)(0), 1.0L);
  EXPECT_EQ(IntegerPowers(2.5L)(0), 1.0L);
}

}  // namespace
}  // namespace mirelt
