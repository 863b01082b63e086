#include "equations/term_sums.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "equations/integer_power.h"

namespace mirelt {
namespace {

bool SameBits(Extended a, Extended b) {
  // The 80 bits that hold the value; the padding of the type is not compared.
  return std::memcmp(&a, &b, 10) == 0;
}

template <std::int32_t K>
void ExpectPowerAsIntPower(Extended x) {
  EXPECT_TRUE(SameBits(Power<K>(x), IntPower(x, K))) << "x = " << x << ", k = " << K;
}

template <std::int32_t... K>
void ExpectPowersAsIntPower(Extended x) {
  (ExpectPowerAsIntPower<K>(x), ...);
}

// The compile-time chain must give IntPower's bits for every exponent the tables use, on
// bases with long significands, below and above 1, negative and zero.
TEST(TermSumsTest, PowersAreIntPowerBitForBit) {
  for (const Extended x : {0.0L, 1.0L, -0.7318L, 0.12345678901234567L, 1.0000000001L, 3.14159L,
                           -29.5L, 7.1L - 0.0617L, 1e-3L}) {
    ExpectPowersAsIntPower<-41, -40, -39, -38, -31, -29, -27, -12, -11, -9, -8, -7, -5, -3, -2, -1,
                           0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 16, 17, 22, 23, 26, 28, 31, 32, 36,
                           40, 44>(x);
  }
}

constexpr std::array<TermRecord, 4> kSomeTerms{
    {{0, -2, 0.5}, {1, 3, -0.25}, {2, 0, 1e-3}, {-3, 7, 3.0}}};

// A fold gives the loop's running sum, term by term in record order.
TEST(TermSumsTest, FoldIsTheRunningSumInRecordOrder) {
  const Extended a = 0.731L;
  const Extended b = 1.0613L;
  Extended expected = 0;
  for (const TermRecord& c : kSomeTerms) {
    expected = expected + (IntPower(a, c.I) * c.n) * IntPower(b, c.J);
  }
  const Extended folded = FoldTerms<kSomeTerms.size()>([&]<std::size_t i>() {
    constexpr TermRecord c = kSomeTerms[i];
    return (Power<c.I>(a) * c.n) * Power<c.J>(b);
  });
  EXPECT_TRUE(SameBits(folded, expected));
}

}  // namespace
}  // namespace mirelt
