#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/table_case.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

using Texts = std::vector<std::string>;

struct GridCase : TableCase {
  const char* from;
  const char* to;
  const char* step;
  char separator;
  Texts expected;
};

class KnownValueTextsTest : public testing::TestWithParam<GridCase> {};

TEST_P(KnownValueTextsTest, StepsExactlyInDecimal) {
  const GridCase& row = GetParam();
  const GridOutcome outcome = KnownValueTexts(row.from, row.to, row.step, row.separator);
  EXPECT_FALSE(outcome.error) << *outcome.error;
  EXPECT_EQ(outcome.values, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KnownValueTextsTest,
    testing::Values(
        GridCase{{"TenthsNeverDrift"}, "0,1", "0,3", "0,1", ',', {"0,1", "0,2", "0,3"}},
        GridCase{{"MostPreciseTextSetsTheDecimals"},
                 "0",
                 "0,3",
                 "0,1",
                 ',',
                 {"0,0", "0,1", "0,2", "0,3"}},
        GridCase{{"Twentieths"}, "1", "1,2", "0,05", ',', {"1,00", "1,05", "1,10", "1,15", "1,20"}},
        GridCase{{"ToOffTheGrid"}, "0", "25", "10", ',', {"0", "10", "20"}},
        GridCase{{"ToOnTheGridAfterManySteps"},
                 "0",
                 "1",
                 "0,001",
                 ',',
                 [] {
                   Texts texts;
                   for (int i = 0; i < 1000; ++i) {
                     const std::string thousandths = std::to_string(i);
                     texts.push_back("0," + std::string(3 - thousandths.size(), '0') + thousandths);
                   }
                   texts.push_back("1,000");
                   return texts;
                 }()},
        GridCase{{"AcrossZeroWithoutMinusZero"},
                 "-0,2",
                 "0,2",
                 "0,1",
                 ',',
                 {"-0,2", "-0,1", "0,0", "0,1", "0,2"}},
        GridCase{{"NegativeRange"}, "-10", "10", "7,5", ',', {"-10,0", "-2,5", "5,0"}},
        GridCase{
            {"ExponentsGiveDecimals"}, "1e-3", "3E-3", "1e-3", ',', {"0,001", "0,002", "0,003"}},
        GridCase{{"ExponentsTakeDecimals"}, "1,5e2", "2E2", "25", ',', {"150", "175", "200"}},
        GridCase{{"SignsAndLeadingZeros"}, "+007", "9", " 1 ", ',', {"7", "8", "9"}},
        GridCase{{"OneValue"}, "22,129", "22,129", "1", ',', {"22,129"}},
        GridCase{{"PointSeparator"}, "0.1", "0.3", "0.1", '.', {"0.1", "0.2", "0.3"}},
        GridCase{{"SeparatorAloneIsZero"}, ",", "1", "0,5", ',', {"0,0", "0,5", "1,0"}}),
    CaseName());

TEST(KnownValueTextsLimitTest, TenThousandRowsAndNotOneMore) {
  for (const auto& [from, to, step] :
       {std::tuple{"1", "10000", "1"}, std::tuple{"0,0001", "1", "0,0001"},
        std::tuple{"-1", "0,9998", "0,0002"}, std::tuple{"0", "9999,5", "1"}}) {
    EXPECT_EQ(KnownValueTexts(from, to, step, ',').values.size(), 10000u) << from << " " << to;
  }
  for (const auto& [from, to, step] :
       {std::tuple{"1", "10001", "1"}, std::tuple{"0", "1", "0,0001"},
        std::tuple{"0", "1", "1e-4999"}, std::tuple{"-1e4900", "1e4900", "1"},
        std::tuple{"1e-4999", "10001", "1"}}) {
    const GridOutcome tooMany = KnownValueTexts(from, to, step, ',');
    EXPECT_EQ(tooMany.error, std::string(kTooManyRowsMessage)) << from << " " << to;
    EXPECT_TRUE(tooMany.values.empty());
  }
}

// A field is measured in characters, the window's way, and before it is read.
TEST(KnownValueTextsLimitTest, FieldsUpToSixtyFourCharacters) {
  const std::string longest = "1" + std::string(63, ' ');
  EXPECT_EQ(KnownValueTexts(longest, longest, longest, ',').values, Texts{"1"});
  std::string cyrillic;  // 64 characters of two bytes each
  for (int i = 0; i < 64; ++i) cyrillic += "ж";
  EXPECT_EQ(KnownValueTexts(cyrillic, "1", "1", ',').error, std::string(kFromNotANumberMessage));

  const std::string tooLong = "0," + std::string(62, '0') + "1";
  const std::string huge = "0," + std::string(119997, '0') + "1";  // 120 000 characters
  for (const auto& [from, to, step, message] :
       {std::tuple{tooLong, std::string("1"), std::string("1"), kFromTooLongMessage},
        std::tuple{huge, std::string("1"), std::string("1"), kFromTooLongMessage},
        std::tuple{std::string("0"), huge, std::string("1"), kToTooLongMessage},
        std::tuple{std::string("0"), std::string("1"), tooLong, kStepTooLongMessage},
        std::tuple{std::string(65, 'x'), std::string(), std::string(), kFromTooLongMessage},
        std::tuple{std::string(), huge, std::string(), kNoFromMessage}}) {
    const GridOutcome outcome = KnownValueTexts(from, to, step, ',');
    EXPECT_EQ(outcome.error, std::string(message)) << from.size() << " " << to.size();
    EXPECT_TRUE(outcome.values.empty());
  }
}

// Every value text has at most 15 digits, so no two known values read as the same double.
TEST(KnownValueTextsLimitTest, FifteenDigitsAtMost) {
  EXPECT_EQ(KnownValueTexts("0", "0,00000000000001", "0,00000000000001", ',').values,
            (Texts{"0,00000000000000", "0,00000000000001"}));
  EXPECT_EQ(KnownValueTexts("1", "1,00000000000001", "0,00000000000001", ',').values,
            (Texts{"1,00000000000000", "1,00000000000001"}));
  EXPECT_EQ(KnownValueTexts("-999999999999999", "-999999999999998", "1", ',').values,
            (Texts{"-999999999999999", "-999999999999998"}));
  // TO off the grid has more digits than the last value.
  EXPECT_EQ(KnownValueTexts("0", "1000000000000000", "999999999999999", ',').values,
            (Texts{"0", "999999999999999"}));

  for (const auto& [from, to, step] :
       {std::tuple{"0", "0,000000000000001", "0,000000000000001"},
        std::tuple{"10", "10,00000000000001", "0,00000000000001"},
        std::tuple{"1000000000000000", "1000000000000000", "1"},
        std::tuple{"-1000000000000000", "0", "1e15"}, std::tuple{"1e-4999", "1", "1"},
        std::tuple{"1e-4999", "9999", "1"}, std::tuple{"0", "1e-4999", "1"}}) {
    const GridOutcome outcome = KnownValueTexts(from, to, step, ',');
    EXPECT_EQ(outcome.error, std::string(kTooManyDigitsMessage)) << from << " " << to;
    EXPECT_TRUE(outcome.values.empty());
  }
}

struct RefusedCase : TableCase {
  const char* from;
  const char* to;
  const char* step;
  std::string_view message;
};

class KnownValueTextsRefusalTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(KnownValueTextsRefusalTest, NamesTheFault) {
  const RefusedCase& row = GetParam();
  const GridOutcome outcome = KnownValueTexts(row.from, row.to, row.step, ',');
  EXPECT_EQ(outcome.error, std::string(row.message));
  EXPECT_TRUE(outcome.values.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KnownValueTextsRefusalTest,
    testing::Values(RefusedCase{{"NoFrom"}, "", "1", "1", kNoFromMessage},
                    RefusedCase{{"NoTo"}, "0", "", "1", kNoToMessage},
                    RefusedCase{{"NoStep"}, "0", "1", "", kNoStepMessage},
                    RefusedCase{{"FromNotANumber"}, "abc", "1", "1", kFromNotANumberMessage},
                    RefusedCase{{"BlanksAreNotANumber"}, "0", "  ", "1", kToNotANumberMessage},
                    RefusedCase{{"WrongSeparator"}, "0", "1", "0.1", kStepNotANumberMessage},
                    RefusedCase{{"BeyondExtended"}, "1e4999", "1", "1", kFromNotANumberMessage},
                    RefusedCase{{"ZeroStep"}, "0", "1", "0,000", kStepNotPositiveMessage},
                    RefusedCase{{"NegativeStep"}, "1", "0", "-1", kStepNotPositiveMessage},
                    RefusedCase{{"FromAboveTo"}, "1", "0,999", "0,001", kFromAboveToMessage},
                    RefusedCase{{"FirstFaultCounts"}, "", "x", "0", kNoFromMessage}),
    CaseName());

}  // namespace
}  // namespace mirelt
