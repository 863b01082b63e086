/*
 * Runs the program's isobar command and holds its output, messages and exit status against two
 * references: the table BuildIsobarTable makes inside this process, and what the point and table
 * commands say for the same input. An IsobarRequest feeds both sides, the library taking it as it
 * stands and Options turning it into command-line words. The cells are first compared with point,
 * state by state; after that the library's table serves as the expected text for the output
 * formats and for full precision. The remaining tests compare faults with the sister commands and
 * spell out the messages for refused and extrapolated temperatures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "isobars/isobars.h"
#include "support/table_case.h"
#include "values_by_name.h"

namespace mirelt {
namespace {

using Words = std::vector<std::string>;

// The units are taken by their place in the library's lists, so their spelling is the library's
// own. The cases below count on places 0 and 1 being kelvin and Celsius, and on 0 and 3 being
// megapascal and bar.
const std::string kKelvin{QuantityUnits(StateQuantity::kTemperature)[0]};
const std::string kCelsius{QuantityUnits(StateQuantity::kTemperature)[1]};
const std::string kMegapascal{QuantityUnits(StateQuantity::kPressure)[0]};
const std::string kBar{QuantityUnits(StateQuantity::kPressure)[3]};

// Without a precision, std::to_chars writes the fewest digits that read back to the same double,
// with a point whatever the locale. It adds no terminating null, so the string is built from the
// start and the returned end. The longest such text has 24 characters, so 32 are enough.
std::string Shortest(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Units, unit system and separator are not repeated in the options, since Options derives them
// from the request. Chosen columns stand on both sides, in request.columns and after --show, and
// must be kept in agreement by hand.
struct IsobarCase : TableCase {
  IsobarRequest request;
  Words options;  // the same request's options on the command line
};

// The braces take the separator before the unit system, the reverse of the parameters. The columns
// are left at their default; WithColumns sets them where a case needs others.
IsobarRequest Request(std::string p, std::string pressureUnit, std::string unit, std::string from,
                      std::string to, std::string step, int unitSystem = 0, char separator = '.') {
  return {std::move(p),  std::move(pressureUnit), std::move(unit), std::move(from),
          std::move(to), std::move(step),         separator,       unitSystem};
}

// The options of the request but its columns, which are the default.
Words Options(const IsobarRequest& request) {
  // CellsAreThePointRows overwrites element 3, the value after --unit, so these words must keep
  // their places and new ones belong at the end.
  Words words{"--p-unit", request.pressureUnit,
              "--unit",   request.temperatureUnit,
              "--system", request.unitSystem == 1 ? "tech" : "si"};
  if (request.decimalSeparator == ',') words.push_back("--decimal-comma");
  return words;
}

class CliIsobarPointTest : public testing::TestWithParam<IsobarCase> {};

// Row for row the library's cells are those `point` writes for the same state: the grid's
// temperatures as typed, boiling water as the state just below Tₛ, dry steam as the one just
// above it.
TEST_P(CliIsobarPointTest, CellsAreThePointRows) {
  const IsobarRequest& request = GetParam().request;
  const IsobarOutcome outcome = BuildIsobarTable(request);
  ASSERT_FALSE(outcome.error);
  ASSERT_TRUE(outcome.crossing.has_value());
  const SaturationTable& table = outcome.table;
  // The typed text goes through the library's own reader, because Tₛ must come from the very same
  // double as the table's: the steps of one double taken below would mean nothing beside a
  // slightly different Tₛ.
  const double p = ReadTypedValue(StateQuantity::kPressure, request.pressure, request.pressureUnit,
                                  request.decimalSeparator)
                       .value;
  const double Ts = SaturatedStates(p)->water.temperature;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row << ": " << table.rows[row][0]);
    Words arguments{"point", "p", request.pressure, "T", table.rows[row][0]};
    Words options = Options(request);
    std::string phase;
    // The crossing fills two neighbouring rows, water and then steam. At 13 MPa water boils near
    // 331 °C, so a grid from 100 by 50 has its rows 0 to 4 end at 300, water is row 5 and steam
    // row 6.
    if (row == outcome.crossing->row || row == outcome.crossing->row + 1) {
      const bool water = row == outcome.crossing->row;
      // The step is a single double, down towards 0 for water and up towards 2·Tₛ for steam,
      // enough to choose the side of the line. Shortest keeps every digit; a rounded text could
      // land on the wrong side.
      arguments[4] = Shortest(std::nextafter(Ts, water ? 0 : 2 * Ts));
      if (request.decimalSeparator == ',') arguments[4].replace(arguments[4].find('.'), 1, ",");
      // Tₛ is in kelvin even where the grid was typed in Celsius, so the unit given to point has
      // to change with the number.
      options[3] = kKelvin;
      phase = water ? kBoilingWaterText : kDrySteamText;
    }
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--format", "tsv"});
    const ProcessResult point = RunCli(arguments);
    ASSERT_EQ(point.status, 0) << point.err;
    const auto values = ValuesByName(point.out);
    // Column 0 is the temperature, which went in as an argument, so the comparison starts behind
    // it.
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
      const std::string& name = table.columns[column].name;
      SCOPED_TRACE(name);
      // On the two saturated rows the phase is held against the saturation texts and not against
      // point, which was given a state slightly off the line.
      if (name == StateRowName("phase") && !phase.empty()) {
        EXPECT_EQ(table.rows[row][column], phase);
        continue;
      }
      ASSERT_TRUE(values.contains(name));
      EXPECT_EQ(table.rows[row][column], values.at(name));
    }
  }
}

// Each grid must enclose the boiling temperature, or the test stops at its check for a crossing.
// 20 MPa boils near 639 K, between the rows 635 and 640; 10 bar near 179.9 °C, between 170 and
// 180,5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliIsobarPointTest,
    testing::Values(
        IsobarCase{{"CelsiusSi"}, Request("13", kMegapascal, kCelsius, "100", "600", "50"), {}},
        IsobarCase{
            {"KelvinTechnical"}, Request("13", kMegapascal, kKelvin, "300", "900", "100", 1), {}},
        // Region 3 on both sides of the line.
        IsobarCase{{"Region3KelvinSi"}, Request("20", kMegapascal, kKelvin, "630", "650", "5"), {}},
        IsobarCase{{"BarCelsiusTechnicalComma"},
                   Request("10", kBar, kCelsius, "170", "190,5", "10,5", 1, ','),
                   {}}),
    CaseName());

// What the library's table gives in a format, as the window copies or saves it.
std::string Formatted(const IsobarOutcome& outcome, const IsobarCase& row) {
  std::vector<std::vector<std::string>> cells = TableCells(outcome.table);
  const bool header = std::ranges::find(row.options, "--no-header") == row.options.end();
  // The header is the first line of the cells and has to go before formatting, so that
  // AlignedColumns is not given it either.
  if (!header) cells.erase(cells.begin());
  const bool bom = std::ranges::find(row.options, "--bom") != row.options.end();
  // The mark is put before CSV and TSV only; aligned text is returned without it.
  const std::string mark = bom ? std::string(kUtf8ByteOrderMark) : "";
  if (std::ranges::find(row.options, "csv") != row.options.end()) {
    return mark + CommaSeparated(cells, row.request.decimalSeparator);
  }
  if (std::ranges::find(row.options, "tsv") != row.options.end()) return mark + TabSeparated(cells);
  // One flag for each column: numbers go to the right, the phase, being words, does not.
  std::vector<bool> right;
  for (const TableColumn& column : outcome.table.columns) {
    right.push_back(column.name != StateRowName("phase"));
  }
  return AlignedColumns(cells, right);
}

class CliIsobarOutputTest : public testing::TestWithParam<IsobarCase> {};

// `mirelt-cli isobar` writes the library's cells byte for byte, in every format.
TEST_P(CliIsobarOutputTest, IsTheLibrarysTable) {
  const IsobarCase& row = GetParam();
  const IsobarOutcome outcome = BuildIsobarTable(row.request);
  ASSERT_FALSE(outcome.error);
  Words arguments{"isobar",        "p", row.request.pressure, row.request.from, row.request.to,
                  row.request.step};
  const Words options = Options(row.request);
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.insert(arguments.end(), row.options.begin(), row.options.end());
  const ProcessResult result = RunCli(arguments);
  EXPECT_EQ(result.status, 0);
  // An empty error output is required, so no case may draw the transport warning. The technical
  // one ends at 1173.15 K, the limit itself, which is not yet above it.
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, Formatted(outcome, row));
}

IsobarRequest WithColumns(IsobarRequest request, std::vector<std::string> columns) {
  request.columns = std::move(columns);
  return request;
}

// TsvChosenColumns gives --show another order than the request, a full name for p, and T, which
// the request omits: the order asked for does not matter and the temperature comes first anyway.
// No crossing is needed here, so AllColumns may use 25 MPa, above the critical pressure.
INSTANTIATE_TEST_SUITE_P(
    EveryFormat, CliIsobarOutputTest,
    testing::Values(
        IsobarCase{{"Text"}, Request("13", kMegapascal, kCelsius, "100", "600", "10"), {}},
        IsobarCase{{"TextNoHeaderTechnical"},
                   Request("1", kMegapascal, kKelvin, "273.15", "1173.15", "0.25", 1),
                   {"--no-header"}},
        IsobarCase{
            {"Csv"}, Request("13", kMegapascal, kCelsius, "100", "600", "10"), {"--format", "csv"}},
        IsobarCase{{"CsvDecimalCommaByteOrderMark"},
                   Request("0,1", kMegapascal, kCelsius, "0", "200", "2,5", 0, ','),
                   {"--format", "csv", "--bom"}},
        IsobarCase{{"TsvNoHeader"},
                   Request("20", kMegapascal, kKelvin, "600", "700", "1"),
                   {"--format", "tsv", "--no-header"}},
        IsobarCase{
            {"TsvChosenColumns"},
            WithColumns(Request("5", kBar, kCelsius, "100", "200", "5"), {"phase", "p", "h", "pr"}),
            {"--format", "tsv", "--show", "pr,T,Давление,h,phase"}},
        IsobarCase{{"AllColumns"},
                   WithColumns(Request("25", kMegapascal, kKelvin, "600", "900", "10"),
                               {IsobarColumnKeys().begin(), IsobarColumnKeys().end()}),
                   {"--show", "all"}}),
    CaseName());

// Full precision: each computed value as the shortest text that reads back to it, the grid's
// temperatures as typed, Tₛ computed.
TEST(CliIsobarFullPrecisionTest, ReadsBackToTheLibrarysValues) {
  const IsobarRequest request = Request("13", kMegapascal, kCelsius, "300", "400", "25");
  const IsobarOutcome outcome = BuildIsobarTable(request);
  ASSERT_TRUE(outcome.crossing.has_value());
  // Without a header, line n of the output is row n of the table.
  Words arguments{"isobar", "p",        "13",  "300",         "400",         "25",  "--unit",
                  kCelsius, "--format", "tsv", "--no-header", "--precision", "full"};
  const ProcessResult result = RunCli(arguments);
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream lines(result.out);
  std::size_t row = 0;
  for (std::string line; std::getline(lines, line); ++row) {
    ASSERT_LT(row, outcome.table.rows.size());
    std::vector<std::string> fields;
    std::istringstream cells(line);
    // std::getline yields nothing after a final tab, so an empty last cell would give one field
    // fewer and fail the count below.
    for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), outcome.table.columns.size());
    const bool saturated = row == outcome.crossing->row || row == outcome.crossing->row + 1;
    EXPECT_EQ(fields[0],
              saturated ? Shortest(outcome.crossing->temperature) : outcome.table.rows[row][0]);
    for (std::size_t i = 1; i < fields.size(); ++i) {
      // The values have no entry for the temperature, so field i belongs to value i - 1. NaN marks
      // a cell without a number, such as the phase, whose text is compared instead.
      const double value = outcome.table.values[row][i - 1];
      EXPECT_EQ(fields[i], std::isnan(value) ? outcome.table.rows[row][i] : Shortest(value));
    }
  }
  // The loop stops at the end of the output, so only this count notices missing rows at the end.
  EXPECT_EQ(row, outcome.table.rows.size());
}

struct SameFaultCase : TableCase {
  Words isobar;
  Words other;  // point or table with the same fault
};

class CliIsobarFaultTest : public testing::TestWithParam<SameFaultCase> {};

// A fault of the pressure is told as `point` tells it, one of the grid as `table` does: the
// same status and messages, and no output.
TEST_P(CliIsobarFaultTest, IsToldAsByPointOrTable) {
  const ProcessResult isobar = RunCli(GetParam().isobar);
  const ProcessResult other = RunCli(GetParam().other);
  // Without this check, two runs that both accept the input would agree with each other and pass.
  EXPECT_NE(isobar.status, 0);
  EXPECT_EQ(isobar.status, other.status);
  EXPECT_EQ(isobar.err, other.err);
  EXPECT_EQ(isobar.out, "");
}

// Each isobar has a single fault, the rest being valid, so the message can come from nothing else.
// 2000 bar is 200 MPa, twice the highest pressure allowed; 0 to 1000 by 0.01 would make 100001
// rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliIsobarFaultTest,
    testing::Values(
        SameFaultCase{
            {"NoPressure"}, {"isobar", "p", "", "0", "1", "1"}, {"point", "p", "", "T", "300"}},
        SameFaultCase{{"PressureNotANumber"},
                      {"isobar", "p", "1,5", "0", "1", "1"},
                      {"point", "p", "1,5", "T", "300"}},
        SameFaultCase{{"PressureOutOfRangeInBar"},
                      {"isobar", "p", "2000", "0", "1", "1", "--p-unit", "bar", "--decimal-comma"},
                      {"point", "p", "2000", "T", "300", "--p-unit", "bar", "--decimal-comma"}},
        SameFaultCase{{"FromNotANumber"},
                      {"isobar", "p", "1", "1,5", "10", "1"},
                      {"table", "T", "1,5", "10", "1"}},
        SameFaultCase{
            {"NoStep"}, {"isobar", "p", "1", "0", "10", ""}, {"table", "T", "0", "10", ""}},
        SameFaultCase{
            {"StepZero"}, {"isobar", "p", "1", "0", "10", "0"}, {"table", "T", "0", "10", "0"}},
        SameFaultCase{{"TooManyRows"},
                      {"isobar", "p", "1", "0", "1000", "0.01"},
                      {"table", "T", "0", "1000", "0.01"}},
        SameFaultCase{{"FromTooLong"},
                      {"isobar", "p", "1", std::string(65, '1'), "10", "1"},
                      {"table", "T", std::string(65, '1'), "10", "1"}}),
    CaseName());

// Temperatures outside IF97 are named after the table, with the range that refuses them:
// status 1, as a table with values left out.
TEST(CliIsobarLeftOutTest, NamesEachAndTheRange) {
  // At 60 MPa the range ends at 1073.15 K, so of the five grid temperatures 1000 and 1050 are
  // computed, while 1100, 1150 and 1200 are refused. The range follows once, after the last of
  // them.
  const ProcessResult result = RunCli({"isobar", "p", "60", "1000", "1200", "50", "--show", "h"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "Температура, К  Энтальпия, кДж/кг\n"
            "          1000           3643.766\n"
            "          1050           3807.243\n");
  const std::string outOfRange =
      ": Значение входной величины не соответствует допустимому диапазону\n";
  EXPECT_EQ(result.err, "mirelt-cli: 1100" + outOfRange + "mirelt-cli: 1150" + outOfRange +
                            "mirelt-cli: 1200" + outOfRange +
                            "Температура должна лежать в пределах от 273.15 до 1073.15 К\n");
}

// The viscosity and thermal conductivity above 1173.15 K: a warning naming the first row, when
// a column rests on them.
TEST(CliIsobarTransportTest, WarnsOfExtrapolatedTransport) {
  // 1173.15 K is 900 °C. Of the rows 800 to 1000, the one at 900 lies on the limit and draws
  // nothing; 950 is the first above it, and 1000 is not named again.
  const Words isobar{"isobar", "p", "1", "800", "1000", "50", "--unit", "C", "--decimal-comma"};
  Words withViscosity = isobar;
  withViscosity.insert(withViscosity.end(), {"--show", "h,mu"});
  const ProcessResult warned = RunCli(withViscosity);
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.err,
            "mirelt-cli: 950: предупреждение: выше 1173,15 К вязкость и теплопроводность "
            "экстраполированы, точность ниже\n");
  // The same grid with columns that use neither viscosity nor conductivity must stay silent.
  Words without = isobar;
  without.insert(without.end(), {"--show", "h,cp"});
  EXPECT_EQ(RunCli(without).err, "");
}

}  // namespace
}  // namespace mirelt
