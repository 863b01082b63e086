#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculation/calculation.h"
#include "equations/equations.h"
#include "isobars/isobars.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

const std::string kCelsius{QuantityUnits(StateQuantity::kTemperature)[1]};
const std::string kMegapascal{QuantityUnits(StateQuantity::kPressure)[0]};

// In МПа, with the decimal point and SI rows.
IsobarRequest Request(std::string pressure, std::string from, std::string to, std::string step,
                      std::string unit = kCelsius) {
  return {std::move(pressure), kMegapascal, std::move(unit), std::move(from), std::move(to),
          std::move(step),     '.'};
}

IsobarOutcome Built(const IsobarRequest& request) {
  IsobarOutcome outcome = BuildIsobarTable(request);
  EXPECT_FALSE(outcome.error) << *outcome.error;
  return outcome;
}

// The column of a key, counted from the temperature's.
std::size_t ColumnOf(const IsobarOutcome& outcome, std::string_view key) {
  const auto& columns = outcome.table.columns;
  const auto found = std::ranges::find(columns, std::string(StateRowName(key)), &TableColumn::name);
  EXPECT_NE(found, columns.end()) << key;
  return found - columns.begin();
}

std::vector<std::string> ColumnTexts(const IsobarOutcome& outcome, std::string_view key) {
  const std::size_t column = ColumnOf(outcome, key);
  std::vector<std::string> texts;
  for (const auto& row : outcome.table.rows) texts.push_back(row[column]);
  return texts;
}

// Below the crossing every row is water, above it steam, and between them boiling water and
// dry saturated steam.
void ExpectWaterCrossingSteam(const IsobarOutcome& outcome) {
  ASSERT_TRUE(outcome.crossing.has_value());
  const std::vector<std::string> phases = ColumnTexts(outcome, "phase");
  const std::size_t at = outcome.crossing->row;
  ASSERT_LT(at + 1, phases.size());
  for (std::size_t row = 0; row < phases.size(); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const std::string expected = row < at        ? "вода"
                                 : row == at     ? std::string(kBoilingWaterText)
                                 : row == at + 1 ? std::string(kDrySteamText)
                                                 : "перегретый пар";
    EXPECT_EQ(phases[row], expected);
  }
}

// 13 MPa from 100 to 600 °С by 10: water up to 330 °С, the two saturated states at Tₛ
// (330.857 °С), steam from 340 °С; every grid temperature as typed.
TEST(IsobarTableTest, CrossesTheSaturationLineBetweenWaterAndSteam) {
  const IsobarOutcome outcome = Built(Request("13", "100", "600", "10"));
  ExpectWaterCrossingSteam(outcome);
  const auto& rows = outcome.table.rows;
  ASSERT_EQ(rows.size(), 51u + 2u);
  EXPECT_EQ(outcome.crossing->row, 24u);
  EXPECT_EQ(rows[23][0], "330");
  EXPECT_EQ(rows[24][0], "330.857");
  EXPECT_EQ(rows[25][0], "330.857");
  EXPECT_EQ(rows[26][0], "340");
  EXPECT_EQ(rows.back()[0], "600");
  const double Ts = SaturatedStates(13)->water.temperature - 273.15;
  EXPECT_NEAR(outcome.crossing->temperature, Ts, 1e-12 * Ts);
  // The saturated states' h are boiling water's and dry steam's.
  const std::vector<std::string> h = ColumnTexts(outcome, "h");
  EXPECT_EQ(std::stod(h[24]), std::round(EnthalpyBW(13) * 1000) / 1000);
  EXPECT_EQ(std::stod(h[25]), std::round(EnthalpySS(13) * 1000) / 1000);
  EXPECT_TRUE(outcome.table.leftOut.empty());
}

// Above 16.529 MPa both saturated states are region 3's; in kelvin the grid reads in kelvin.
TEST(IsobarTableTest, CrossesInRegion3) {
  const IsobarOutcome outcome = Built(Request("20", "600", "660", "5", "К"));
  ExpectWaterCrossingSteam(outcome);
  const std::vector<std::string> rho = ColumnTexts(outcome, "rho");
  const std::size_t at = outcome.crossing->row;
  EXPECT_GT(std::stod(rho[at]), 322);
  EXPECT_LT(std::stod(rho[at + 1]), 322);
  EXPECT_EQ(outcome.table.rows[at][0], "638.896");
}

struct NoCrossingCase : TableCase {
  std::string pressure;
  std::string from;
  std::string to;
};

class IsobarNoCrossingTest : public testing::TestWithParam<NoCrossingCase> {};

// No saturated states where the isobar meets no saturation line or meets it outside the
// range: the grid's rows only.
TEST_P(IsobarNoCrossingTest, HoldsTheGridsRowsOnly) {
  const NoCrossingCase& row = GetParam();
  const IsobarOutcome outcome = Built(Request(row.pressure, row.from, row.to, "10"));
  EXPECT_FALSE(outcome.crossing.has_value());
  const std::vector<std::string> phases = ColumnTexts(outcome, "phase");
  EXPECT_EQ(std::ranges::count(phases, std::string(kBoilingWaterText)), 0);
  EXPECT_EQ(std::ranges::count(phases, std::string(kDrySteamText)), 0);
  EXPECT_EQ(outcome.table.rows.size(), KnownValueTexts(row.from, row.to, "10", '.').values.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsobarNoCrossingTest,
    testing::Values(NoCrossingCase{{"Supercritical"}, "25", "100", "600"},
                    NoCrossingCase{{"CriticalPressure"}, "22.064", "100", "600"},
                    NoCrossingCase{{"SaturationAboveTheRange"}, "13", "100", "330"},
                    NoCrossingCase{{"SaturationBelowTheRange"}, "13", "331", "600"},
                    // Below 611 Pa the whole isobar is steam.
                    NoCrossingCase{{"BelowTheTriplePressure"}, "0.0005", "0", "100"}),
    CaseName());

struct EdgeCase : TableCase {
  std::string from;
  std::string to;
  std::string step;
  std::optional<std::size_t> crossingRow;
};

class IsobarEdgeTest : public testing::TestWithParam<EdgeCase> {};

// Tₛ(1 MPa) = 453.03563 K: the range takes it from ОТ ≤ Tₛ to ДО ≥ Tₛ, wherever the grid's
// last value falls.
TEST_P(IsobarEdgeTest, TakesTsWithinFromAndTo) {
  const EdgeCase& row = GetParam();
  const IsobarOutcome outcome = Built(Request("1", row.from, row.to, row.step, "К"));
  ASSERT_EQ(outcome.crossing.has_value(), row.crossingRow.has_value());
  if (!row.crossingRow) return;
  EXPECT_EQ(outcome.crossing->row, *row.crossingRow);
  ExpectWaterCrossingSteam(outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsobarEdgeTest,
    testing::Values(EdgeCase{{"FromJustBelow"}, "453.035", "500", "10", 1},
                    EdgeCase{{"FromJustAbove"}, "453.036", "500", "10", std::nullopt},
                    EdgeCase{{"ToJustAbove"}, "400", "453.036", "10", 6},
                    EdgeCase{{"ToJustBelow"}, "400", "453.035", "10", std::nullopt},
                    // ДО past the last grid value: Tₛ after it still counts.
                    EdgeCase{{"BetweenTheLastValueAndTo"}, "400", "455", "10", 6},
                    EdgeCase{{"BetweenTwoValues"}, "453.035", "453.036", "0.001", 1}),
    CaseName());

// The shortest text that reads back to `value`.
std::string Shortest(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// At pressures whose Tₛ is 400 K exactly, ОТ = 400 and ДО = 400 both take it, and the grid's
// row at 400 K, water or (by the rounding of p) steam, stays on its side.
TEST(IsobarTableTest, BothEndsOfTheRangeAreIncluded) {
  double p = static_cast<double>(SatPressure(400.0L));
  for (int i = 0; i < 64; ++i) p = std::nextafter(p, 0.0);
  int found = 0;
  for (int i = 0; i < 128; ++i, p = std::nextafter(p, 1.0)) {
    const auto pair = SaturatedStates(p);
    if (!pair || pair->water.temperature != 400.0) continue;
    ++found;
    SCOPED_TRACE(testing::Message() << Shortest(p) << " MPa");
    for (const auto& [from, to] : {std::pair{"400", "410"}, std::pair{"390", "400"}}) {
      const IsobarOutcome outcome = Built(Request(Shortest(p), from, to, "10", "К"));
      ExpectWaterCrossingSteam(outcome);
    }
  }
  EXPECT_GT(found, 0);
}

// Temperatures outside IF97 at this pressure are left out and named, with the range that
// refuses them as a typed temperature would be.
TEST(IsobarTableTest, LeavesOutTemperaturesOutsideIf97) {
  const IsobarOutcome above = Built(Request("60", "1000", "1200", "50", "К"));
  EXPECT_EQ(above.table.leftOut, (std::vector<std::string>{"1100", "1150", "1200"}));
  EXPECT_EQ(above.table.rows.size(), 2u);
  EXPECT_EQ(above.leftOutRange, "Температура должна лежать в пределах от 273.15 до 1073.15 К");
  const IsobarOutcome below = Built(Request("1", "-20", "10", "10"));
  EXPECT_EQ(below.table.leftOut, (std::vector<std::string>{"-20", "-10"}));
  EXPECT_EQ(ColumnTexts(below, "T"), (std::vector<std::string>{"0", "10"}));
  EXPECT_EQ(below.leftOutRange, "Температура должна лежать в пределах от 0 до 2000 °С");
  EXPECT_EQ(Built(Request("1", "0", "10", "10")).leftOutRange, "");
}

struct RefusalCase : TableCase {
  IsobarRequest request;
  std::string message;
  bool pressureRefused;
};

class IsobarRefusalTest : public testing::TestWithParam<RefusalCase> {};

// A refused pressure or grid: its message, and no row.
TEST_P(IsobarRefusalTest, ComputesNoRow) {
  const IsobarOutcome outcome = BuildIsobarTable(GetParam().request);
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(*outcome.error, GetParam().message);
  EXPECT_EQ(outcome.pressureRefused, GetParam().pressureRefused);
  EXPECT_TRUE(outcome.table.rows.empty());
  EXPECT_TRUE(outcome.table.leftOut.empty());
}

IsobarRequest WithComma(IsobarRequest request) {
  request.decimalSeparator = ',';
  return request;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsobarRefusalTest,
    testing::Values(
        RefusalCase{
            {"NoPressure"}, Request("", "0", "10", "1"), std::string(kNoValueMessage), true},
        RefusalCase{{"PressureNotANumber"},
                    Request("1,5", "0", "10", "1"),
                    std::string(kNotANumberMessage),
                    true},
        RefusalCase{{"PressureOutOfRange"},
                    WithComma(Request("200", "0", "10", "1")),
                    "Давление должно лежать в пределах от 0,000000001 до 100 МПа",
                    true},
        RefusalCase{{"PressureBeyondDouble"},
                    Request("1e400", "0", "10", "1"),
                    "Давление должно лежать в пределах от 0.000000001 до 100 МПа",
                    true},
        // The pressure comes first, as it comes first on the command line.
        RefusalCase{{"PressureBeforeTheGrid"},
                    Request("x", "", "10", "1"),
                    std::string(kNotANumberMessage),
                    true},
        RefusalCase{{"NoFrom"}, Request("1", "", "10", "1"), std::string(kNoFromMessage), false},
        RefusalCase{{"StepNotANumber"},
                    Request("1", "0", "10", "a"),
                    std::string(kStepNotANumberMessage),
                    false},
        RefusalCase{{"StepZero"},
                    Request("1", "0", "10", "0"),
                    std::string(kStepNotPositiveMessage),
                    false},
        RefusalCase{
            {"FromAboveTo"}, Request("1", "10", "0", "1"), std::string(kFromAboveToMessage), false},
        RefusalCase{{"TenThousandAndOneRows"},
                    Request("1", "0", "1000", "0.1"),
                    std::string(kTooManyRowsMessage),
                    false},
        RefusalCase{{"ToTooLong"},
                    Request("1", "0", "1" + std::string(64, '0'), "1"),
                    std::string(kToTooLongMessage),
                    false},
        RefusalCase{{"TooManyDigits"},
                    Request("1", "0", "0.0000000000000002", "0.0000000000000001"),
                    std::string(kTooManyDigitsMessage),
                    false}),
    CaseName());

// The columns: the temperature first, then the chosen rows of point in row order, headed by
// their names and units in the unit system; a phase and Pr without a unit.
TEST(IsobarTableTest, ColumnsFollowTheChosenKeys) {
  IsobarRequest request = Request("1", "100", "200", "50");
  const std::vector<std::string> defaults = TableCells(Built(request).table).front();
  EXPECT_EQ(defaults.size(), 15u);
  EXPECT_EQ(defaults[0], "Температура, °С");
  EXPECT_EQ(defaults[1], "Состояние");
  EXPECT_EQ(defaults[2], "Энтальпия, кДж/кг");
  EXPECT_EQ(defaults.back(), "Число Прандтля");
  request.columns = {"pr", "T", "x", "no such key", "p", "h"};
  request.unitSystem = 1;
  EXPECT_EQ(TableCells(Built(request).table).front(),
            (std::vector<std::string>{"Температура, °С", "Давление, атм.", "Энтальпия, ккал/кг",
                                      "Число Прандтля"}));
}

// What the table window's model reads: per row a value and an extrapolation flag for every
// column after the first, none of them set; and the pressure.
TEST(IsobarTableTest, FillsWhatTheTableWindowReads) {
  const IsobarOutcome outcome = Built(Request("13", "300", "400", "25"));
  const SaturationTable& table = outcome.table;
  ASSERT_EQ(table.values.size(), table.rows.size());
  ASSERT_EQ(table.extrapolated.size(), table.rows.size());
  ASSERT_EQ(table.pressures.size(), table.rows.size());
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    EXPECT_EQ(table.rows[row].size(), table.columns.size());
    EXPECT_EQ(table.values[row].size(), table.columns.size() - 1);
    EXPECT_EQ(std::ranges::count(table.extrapolated[row], true), 0);
    EXPECT_EQ(table.pressures[row], 13);
    EXPECT_TRUE(std::isnan(table.values[row][0]));  // the phase
    EXPECT_EQ(std::stod(table.rows[row][2]), std::round(table.values[row][1] * 1000) / 1000);
  }
}

// Above 1173.15 K the viscosity and thermal conductivity are extrapolated: the first such row
// is named when a column rests on them.
TEST(IsobarTableTest, NamesTheFirstRowOfExtrapolatedTransport) {
  IsobarRequest request = Request("1", "800", "1000", "50");
  EXPECT_EQ(Built(request).firstTransportExtrapolated, "950");
  request.columns = {"k"};
  EXPECT_EQ(Built(request).firstTransportExtrapolated, "950");
  request.columns = {"phase", "h", "cp"};
  EXPECT_FALSE(Built(request).firstTransportExtrapolated.has_value());
  request.from = "0";
  request.to = "900";
  request.columns = {"mu"};
  EXPECT_FALSE(Built(request).firstTransportExtrapolated.has_value());
}

}  // namespace
}  // namespace mirelt
