#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculation/number_text.h"

namespace mirelt {
namespace {

struct Reading {
  std::string text;  // ',' stands for the decimal separator
  Extended value;
};

// Every test runs with the comma and with the point as the separator.
class StrToFloatTest : public ::testing::TestWithParam<char> {
 protected:
  std::string WithSeparator(std::string text) const {
    std::replace(text.begin(), text.end(), ',', GetParam());
    return text;
  }

  void ExpectReadings(const std::vector<Reading>& readings) const {
    for (const Reading& reading : readings) {
      const std::string text = WithSeparator(reading.text);
      try {
        const Extended value = StrToFloat(text, GetParam());
        EXPECT_EQ(value, reading.value) << '"' << text << '"';
        EXPECT_EQ(std::signbit(value), std::signbit(reading.value)) << '"' << text << '"';
      } catch (const EConvertError&) {
        ADD_FAILURE() << '"' << text << "\" was rejected";
      }
    }
  }

  void ExpectRejected(const std::vector<std::string>& texts) const {
    for (const std::string& raw : texts) {
      const std::string text = WithSeparator(raw);
      EXPECT_THROW(StrToFloat(text, GetParam()), EConvertError) << '"' << text << '"';
    }
  }
};

TEST_P(StrToFloatTest, ReadsTheValidForms) {
  ExpectReadings({
      {"5", 5},
      {"5,", 5},
      {",5", 0.5L},
      {"-,5", -0.5L},
      {"+,5", 0.5L},
      {",", 0},
      {",e5", 0},
      {"2,5e-3", 0.0025L},
      {"1,5E+3", 1500},
      {"1e", 1},
      {"1e+", 1},
      {"1E-", 1},
      {"   12   ", 12},
      {"007", 7},
      // The scientific form that FloatToStrF writes.
      {"2,2129E007", 22129000},
      {"1E006", 1e6L},
  });
}

TEST_P(StrToFloatTest, RejectsWhatIsNotANumber) {
  // No mantissa: nothing, a sign alone, an exponent alone.
  ExpectRejected({"", "   ", "+", "-", "e5", "-E5", " e "});
  // A blank inside the number.
  ExpectRejected({"1 000", "- 5", "1 e5", "1e 5"});
  // A second separator, or one in the exponent.
  ExpectRejected({"1,,5", "1,2,3", "1e5,5"});
  // Signs and letters out of place, other notations.
  ExpectRejected({"5-", "1e+-5", "1ee5", "++5", "0x10", "inf", "-INF", "nan", "5a", "1d5"});
  // White space other than the blank.
  ExpectRejected({"\t5", "5\t", "5\n", "\n", "5\r", "\u00a05"});  // the last: no-break space
}

TEST_P(StrToFloatTest, RejectsTheOtherPunctuationAsSeparator) {
  const char other = GetParam() == ',' ? '.' : ',';
  for (const std::string& text :
       {std::string("0") + other + "5", std::string("1") + other + "000"}) {
    EXPECT_THROW(StrToFloat(text, GetParam()), EConvertError) << '"' << text << '"';
  }
}

TEST_P(StrToFloatTest, TakesExponentDigitsOnlyWhileBelow500) {
  ExpectReadings({
      {"1e499", 1e499L},
      {"1e500", 1e500L},
      {"1e-500", 1e-500L},
      {"1e0000000499", 1e499L},  // leading zeros keep the exponent at 0
      {"0e4999", 0},
  });
  // 4999 is read whole and overflows; after 500 or 4999 a digit is left over.
  ExpectRejected({"1e4999", "-1e4999", "1e5000", "1e4990", "1e-5000", "1e50000"});
}

TEST_P(StrToFloatTest, RoundsLongMantissasCorrectly) {
  ExpectReadings({
      {"123456789012345678901234567890", 123456789012345678901234567890.0L},
      {"1234567890,12345678901234567890", 1234567890.12345678901234567890L},
      {",000000000000000000000000000001", 1e-30L},
      // 2^64 + 1 lies halfway between two extended values: the tie goes to the even 2^64,
      // and a nonzero digit far behind it tips the value up.
      {"18446744073709551617", 18446744073709551616.0L},
      {"18446744073709551617,00000000000000000000001", 18446744073709551618.0L},
  });
}

TEST_P(StrToFloatTest, ReadsUpToTheEndsOfTheExtendedRange) {
  const Extended largest = std::numeric_limits<Extended>::max();
  const Extended smallestNormal = std::numeric_limits<Extended>::min();
  const Extended smallest = std::numeric_limits<Extended>::denorm_min();
  ExpectReadings({
      {"1,18973149535723176502e4932", largest},
      {"100e4930", 1e4932L},
      {"3,3621031431120935063e-4932", smallestNormal},
      {"3,6451995318824746025e-4951", smallest},
      {"2e-4951", smallest},
      {"-2e-4951", -smallest},
      // Below half the smallest value: zero, with the sign of the text.
      {"1e-4951", 0},
      {"1e-4999", 0},
      {"-1e-4999", -0.0L},
  });
  ExpectRejected({"1,2e4932", "1000e4930", "-1,2e4932"});
}

TEST_P(StrToFloatTest, KeepsTheSignOfZero) {
  ExpectReadings({{"-0", -0.0L}, {"-,", -0.0L}, {"+0", 0}, {"0,000", 0}});
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, StrToFloatTest, ::testing::Values(',', '.'));

}  // namespace
}  // namespace mirelt
