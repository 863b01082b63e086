#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calculation/number_text.h"

namespace mirelt {
namespace {

struct Formatting {
  Extended value;
  int precision;
  int digits;
  std::string text;  // ',' stands for the decimal separator
};

// Every test runs with the comma and with the point as the separator.
class FloatToStrFTest : public ::testing::TestWithParam<char> {
 protected:
  void ExpectTexts(const std::vector<Formatting>& cases) const {
    for (const Formatting& c : cases) {
      std::string expected = c.text;
      std::replace(expected.begin(), expected.end(), ',', GetParam());
      EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits, GetParam()), expected)
          << "value " << c.value << ", precision " << c.precision << ", digits " << c.digits;
    }
  }
};

TEST_P(FloatToStrFTest, WritesTheWorkedExamples) {
  ExpectTexts({
      {0.101325L, 9, 11, "0,10132500000"},
      {373.124L, 5, 5, "373,12000"},
      {2675.57L, 7, 3, "2675,570"},
      {0.000611783L, 7, 3, "0,001"},
      {-0.00004L, 5, 4, "0,0000"},
      {-0.00006L, 5, 4, "-0,0001"},
      {0.0010435L, 8, 7, "0,0010435"},
      {1.6718L, 8, 7, "1,6718000"},
      {101325, 6, 3, "101325,000"},
      {0.101325L, 6, 3, "0,101"},
      {22129000, 6, 3, "2,2129E007"},
      {1000000, 6, 3, "1E006"},
  });
}

TEST_P(FloatToStrFTest, WritesZeroOfEitherSignWithoutSign) {
  ExpectTexts({
      {0, 6, 3, "0,000"},
      {-0.0L, 6, 3, "0,000"},
      {0, 6, 0, "0"},
      {-0.0L, 18, 18, "0,000000000000000000"},
  });
}

TEST_P(FloatToStrFTest, LimitsPrecisionTo2Through18AndDigitsTo18) {
  ExpectTexts({
      {123.456L, 1, 3, "1,2E002"},
      {123.456L, -5, 3, "1,2E002"},
      {1e20L, 25, 0, "1E20"},
      {0.5L, 6, 25, "0,500000000000000000"},
  });
}

TEST_P(FloatToStrFTest, RoundsHalfAwayFromZeroAtTheLastKeptDigit) {
  ExpectTexts({
      {0.125L, 2, 18, "0,130000000000000000"},
      {2.5L, 18, 0, "3"},
      {-2.5L, 18, 0, "-3"},
      {-0.5L, 6, 0, "-1"},
      {-0.4L, 6, 0, "0"},
      {1e6L, 7, 2, "1000000,00"},
      // No digit kept: the first digit alone decides between zero and one unit.
      {0.0006L, 7, 3, "0,001"},
      {0.0005L, 7, 3, "0,001"},
      {0.0004L, 7, 3, "0,000"},
      {-0.0004L, 7, 3, "0,000"},
      // Fewer than no digits kept: zero, whatever the first digit.
      {0.0009L, 7, 2, "0,00"},
      {0.00004L, 5, 3, "0,000"},
  });
}

TEST_P(FloatToStrFTest, RoundsTheExactBinaryValueTo18DigitsFirst) {
  ExpectTexts({
      // The double nearest 0.1 is 0.1000000000000000055511...
      {static_cast<Extended>(0.1), 18, 18, "0,100000000000000006"},
      // Ties at the 19th digit go to the even 18th digit.
      {1000000000000000005.0L, 18, 0, "1E18"},
      {1000000000000000015.0L, 18, 0, "1,00000000000000002E18"},
      // 0.125 less one unit in the last place reads 0.125000000000000000 at 18 digits, which
      // then rounds up at two digits.
      {std::nextafter(0.125L, 0.0L), 2, 18, "0,130000000000000000"},
  });
}

TEST_P(FloatToStrFTest, CarriesPastTheFirstDigit) {
  ExpectTexts({
      {9.9996L, 4, 3, "10,000"},
      {-9.9996L, 4, 3, "-10,000"},
      {99999.96L, 6, 3, "100000,000"},
      // The carry gives a seventh integer digit, more than the precision allows.
      {999999.6L, 6, 3, "1E006"},
  });
}

TEST_P(FloatToStrFTest, WritesTheScientificFormWhenTheIntegerPartHasMoreDigitsThanPrecision) {
  ExpectTexts({
      // Up to four decimals pad the exponent to as many digits.
      {1e6L, 6, 0, "1E6"},
      {1e6L, 6, 1, "1E6"},
      {1e6L, 6, 2, "1E06"},
      {1e6L, 6, 4, "1E0006"},
      {1e6L, 6, 5, "1E6"},
      {1e6L, 6, 18, "1E6"},
      {1e20L, 6, 3, "1E020"},
      {1e1000L, 6, 3, "1E1000"},
      {1234567.8L, 6, 3, "1,23457E006"},
      {-22129000, 6, 3, "-2,2129E007"},
      {std::numeric_limits<Extended>::max(), 18, 18, "1,18973149535723177E4932"},
  });
}

TEST_P(FloatToStrFTest, WritesSmallMagnitudesInTheFixedForm) {
  ExpectTexts({
      {1e-10L, 18, 18, "0,000000000100000000"},
      {1.5e-17L, 18, 18, "0,000000000000000015"},
      {std::numeric_limits<Extended>::min(), 18, 18, "0,000000000000000000"},
      {-std::numeric_limits<Extended>::denorm_min(), 18, 18, "0,000000000000000000"},
  });
}

TEST_P(FloatToStrFTest, RoundsBeforeThePointWithNegativeDigits) {
  ExpectTexts({
      {12345, 6, -2, "12300"},
      {12355, 6, -2, "12400"},
      // No digit kept, as above, but the unit is now 10^5.
      {12345, 6, -5, "0"},
      {55555, 6, -5, "100000"},
      {1e20L, 18, INT_MIN, "0"},
  });
}

TEST_P(FloatToStrFTest, WritesInfinitiesAndNaNAsWords) {
  ExpectTexts({
      {std::numeric_limits<Extended>::infinity(), 6, 3, "INF"},
      {-std::numeric_limits<Extended>::infinity(), 6, 3, "-INF"},
      {std::numeric_limits<Extended>::quiet_NaN(), 6, 3, "NAN"},
  });
}

// A double shows the 18 digits of its exact binary value, as the same value in extended
// precision does (the two take different paths to them).
TEST(FloatToStrFDigitsTest, DoublesShowTheDigitsOfTheirExactValue) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> logMagnitude(0, 17.9);
  for (int i = 0; i < 100000; ++i) {
    const double value = std::pow(10.0, logMagnitude(random));
    std::array<char, 32> reference{};
    char* const end = std::to_chars(reference.data(), reference.data() + reference.size(),
                                     static_cast<Extended>(value), std::chars_format::scientific,
                                     17)
                           .ptr;
    std::string expected(reference.data(), std::find(reference.data(), end, 'e'));
    std::erase(expected, '.');
    std::string shown = FloatToStrF(value, 18, 18, '.');
    std::erase(shown, '.');
    shown.erase(0, shown.find_first_not_of('0'));
    // Rounded to 18 digits, trailing zeros are dropped and the decimals padded again.
    expected.erase(expected.find_last_not_of('0') + 1);
    shown.erase(shown.find_last_not_of('0') + 1);
    ASSERT_EQ(shown, expected) << std::hexfloat << value;
  }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, FloatToStrFTest, ::testing::Values(',', '.'));

}  // namespace
}  // namespace mirelt
