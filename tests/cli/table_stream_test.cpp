#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli_process.h"
#include "properties/properties.h"
#include "support/table_case.h"
#include "whole_table_reference.h"

namespace mirelt {
namespace {

struct StreamCase : TableCase {
  std::vector<std::string> arguments;
};

// Where two outputs part: the line of `actual` that differs, for a failure that a 2 MB text
// alone would not show.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const auto [e, a] = std::ranges::mismatch(expected, actual);
  const auto lineStart = actual.rfind('\n', a - actual.begin() - (a != actual.begin()));
  const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  return "byte " + std::to_string(a - actual.begin()) + " of " + std::to_string(actual.size()) +
         " (expected " + std::to_string(expected.size()) +
         "), line: " + actual.substr(from, actual.find('\n', from) - from) +
         " | expected: " + expected.substr(from, expected.find('\n', from) - from);
}

class TableStreamTest : public testing::TestWithParam<StreamCase> {
 protected:
  static void SetUpTestSuite() { CreatePropertyObjects(); }
  static void TearDownTestSuite() { ReleasePropertyObjects(); }
};

// The table written row by row is, byte for byte, the one written from the whole table.
TEST_P(TableStreamTest, SameBytesAsTheWholeTable) {
  const WholeTableOutput expected = WholeTableReference(GetParam().arguments);
  const ProcessResult result = RunCli(GetParam().arguments);
  EXPECT_EQ(result.status, expected.status);
  EXPECT_TRUE(result.out == expected.out) << FirstDifference(expected.out, result.out);
  EXPECT_EQ(result.err, expected.err);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormatAndOption, TableStreamTest,
    testing::Values(
        // 10 000 rows, the most a table has: by the pressure, past 623.15 K (a warning).
        StreamCase{{"PressureTenThousandRows"}, {"table", "p", "0.001", "19.999", "0.002"}},
        StreamCase{{"PressureAllColumns"},
                   {"table", "p", "0.001", "19.999", "0.002", "--show", "all"}},
        StreamCase{{"WaterEnthalpyCsvDecimalComma"},
                   {"table", "h1", "1", "1800,82", "0,18", "--format", "csv", "--decimal-comma",
                    "--show", "all"}},
        StreamCase{{"WaterEnthalpyTsvByteOrderMark"},
                   {"table", "h1", "1", "1800.82", "0.18", "--format", "tsv", "--bom"}},
        // Values out of range among the rows: messages, the accepted range, status 1.
        StreamCase{{"WaterEnthalpyWithValuesLeftOut"},
                   {"table", "h1", "600", "2399.82", "0.18", "--no-header"}},
        StreamCase{{"LatentHeatTenThousandRows"},
                   {"table", "r", "600", "2399.82", "0.18", "--show", "all"}},
        StreamCase{{"SteamVolumeCsvDecimalPoint"},
                   {"table", "v2", "0.006", "198.9861", "0.0199", "--format", "csv", "--show",
                    "all", "--system", "tech"}},
        // Shortest texts have widths of their own in every row.
        StreamCase{
            {"FullPrecisionText"},
            {"table", "T", "274", "622.9651", "0.0349", "--precision", "full", "--show", "all"}},
        StreamCase{{"FullPrecisionCsvDecimalComma"},
                   {"table", "s1", "0,04", "4,0396", "0,0004", "--precision", "full", "--format",
                    "csv", "--decimal-comma", "--no-header"}},
        StreamCase{{"TechnicalUnitsCelsius"},
                   {"table", "T", "1", "370", "0,5", "--unit", "C", "--system", "tech",
                    "--decimal-comma"}},
        StreamCase{{"SteamEnthalpyTechnicalCalories"},
                   {"table", "h2", "600", "659", "0.01", "--unit", "kcal/kg", "--show",
                    "p,T,r,k1,sigma", "--format", "tsv", "--no-header"}},
        StreamCase{{"SteamEntropyTextNoHeader"},
                   {"table", "s2", "4.9", "8.8996", "0.0004", "--no-header", "--show", "all"}},
        StreamCase{{"WaterVolumeText"},
                   {"table", "v1", "0.00101", "0.00270983", "0.00000017", "--show", "T,p"}},
        StreamCase{{"OneValueColumn"}, {"table", "p", "1", "2", "0.5", "--show", "T"}},
        StreamCase{{"OneRow"}, {"table", "p", "1", "1", "1", "--format", "csv"}},
        // Nothing in range: the header alone, or nothing but the mark.
        StreamCase{{"NothingInRangeHeader"}, {"table", "p", "30", "40", "1"}},
        StreamCase{{"NothingInRangeNoHeader"},
                   {"table", "p", "30", "40", "1", "--no-header", "--format", "csv", "--bom"}},
        StreamCase{{"NothingInRangeTextNoHeader"}, {"table", "p", "30", "40", "1", "--no-header"}}),
    CaseName());

}  // namespace
}  // namespace mirelt
