#include <gtest/gtest.h>

#include <string>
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
  EXPECT_EQ(KnownValueTexts("1", "10000", "1", ',').values.size(), 10000u);
  const GridOutcome tooMany = KnownValueTexts("1", "10001", "1", ',');
  EXPECT_EQ(tooMany.error, std::string(kTooManyRowsMessage));
  EXPECT_TRUE(tooMany.values.empty());
  EXPECT_EQ(KnownValueTexts("0", "1", "1e-4999", ',').error, std::string(kTooManyRowsMessage));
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
