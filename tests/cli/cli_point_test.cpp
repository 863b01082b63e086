#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "support/table_case.h"
#include "values_by_name.h"

namespace mirelt {
namespace {

using Words = std::vector<std::string>;

struct CheckValue {
  std::string name;
  double value;
};

struct CheckStateCase : TableCase {
  Words arguments;
  std::string phase;
  std::vector<CheckValue> values;
  // Relative: the check tables print nine or ten digits; h and s given come back to 10⁻¹².
  double tolerance;
};

class CliPointCheckTest : public testing::TestWithParam<CheckStateCase> {};

TEST_P(CliPointCheckTest, GivesTheSteamTablesValues) {
  const CheckStateCase& row = GetParam();
  Words arguments = row.arguments;
  arguments.insert(arguments.end(), {"--format", "tsv", "--precision", "full"});
  const ProcessResult result = RunCli(arguments);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto values = ValuesByName(result.out);
  EXPECT_EQ(values.at("Состояние"), row.phase);
  for (const CheckValue& check : row.values) {
    SCOPED_TRACE(check.name);
    ASSERT_TRUE(values.contains(check.name));
    EXPECT_NEAR(std::stod(values.at(check.name)), check.value,
                row.tolerance * std::fabs(check.value));
  }
}

// IF97's check values, and those of its transport releases.
INSTANTIATE_TEST_SUITE_P(
    SteamTables, CliPointCheckTest,
    testing::Values(CheckStateCase{{"Region1"},
                                   {"point", "p", "3", "T", "300"},
                                   "вода",
                                   {{"Удельный объем", 0.100215168e-2},
                                    {"Энтальпия", 0.115331273e3},
                                    {"Внутренняя энергия", 0.112324818e3},
                                    {"Энтропия", 0.392294792},
                                    {"Изобарная теплоемкость", 0.417301218e1},
                                    {"Скорость звука", 0.150773921e4}},
                                   5e-9},
                    // The pair in the other order.
                    CheckStateCase{{"Region2TemperatureFirst"},
                                   {"point", "T", "700", "p", "0.0035"},
                                   "перегретый пар",
                                   {{"Удельный объем", 0.923015898e2},
                                    {"Энтальпия", 0.333568375e4},
                                    {"Внутренняя энергия", 0.301262819e4},
                                    {"Энтропия", 0.101749996e2},
                                    {"Изобарная теплоемкость", 0.208141274e1},
                                    {"Скорость звука", 0.644289068e3}},
                                   5e-9},
                    CheckStateCase{{"Region3Supercritical"},
                                   {"point", "p", "23", "T", "650"},
                                   "сверхкритическая область",
                                   {{"Плотность", 0.3832844157e3},
                                    {"Энтальпия", 0.2009626976e4},
                                    {"Энтропия", 0.4287788734e1},
                                    {"Скорость звука", 0.3398841169e3}},
                                   5e-9},
                    CheckStateCase{{"Region3LiquidLike"},
                                   {"point", "p", "20", "T", "630"},
                                   "вода",
                                   {{"Плотность", 0.5676362558e3}, {"Энтальпия", 0.1706767391e4}},
                                   5e-9},
                    CheckStateCase{{"Region3VapourLike"},
                                   {"point", "p", "20", "T", "645"},
                                   "перегретый пар",
                                   {{"Плотность", 0.1382754072e3}, {"Энтальпия", 0.2558053323e4}},
                                   5e-9},
                    CheckStateCase{{"Region5"},
                                   {"point", "p", "5", "T", "1300"},
                                   "перегретый пар",
                                   {{"Удельный объем", 0.1196743339},
                                    {"Энтальпия", 0.4695799574e4},
                                    {"Энтропия", 0.8217144184e1}},
                                   5e-9},
                    CheckStateCase{{"SupercriticalAt25MPa"},
                                   {"point", "p", "25", "T", "650"},
                                   "сверхкритическая область",
                                   {{"Давление", 25}, {"Температура", 650}},
                                   0},
                    // R12-08's viscosity and R15-11's conductivity; the pressures give the
                    // releases' densities to ten digits.
                    CheckStateCase{{"TransportOfWater"},
                                   {"point", "p", "2.220166273", "T", "298.15"},
                                   "вода",
                                   {{"Вязкость", 889.735100}, {"Теплопроводность", 0.6077128676}},
                                   1e-7},
                    CheckStateCase{{"TransportOfSteam"},
                                   {"point", "p", "0.1969094055", "T", "433.15"},
                                   "перегретый пар",
                                   {{"Вязкость", 14.538324}, {"Теплопроводность", 0.03008386132}},
                                   1e-7},
                    // From (p, h) and (p, s) back to the temperature of the check state.
                    CheckStateCase{{"EnthalpyGiven"},
                                   {"point", "p", "3", "h", "115.331273"},
                                   "вода",
                                   {{"Температура", 300}, {"Удельный объем", 0.100215168e-2}},
                                   5e-9},
                    CheckStateCase{{"EntropyGiven"},
                                   {"point", "s", "10.1749996", "p", "0.0035"},
                                   "перегретый пар",
                                   {{"Температура", 700}, {"Энтальпия", 0.333568375e4}},
                                   // s has nine digits: T and h are as good as 3e-8.
                                   3e-8},
                    CheckStateCase{{"EnthalpyInKilocalories"},
                                   {"point", "p", "3", "h", "27.5515", "--unit", "kcal/kg"},
                                   "вода",
                                   {{"Энтальпия", 27.5515 * 4.186027}},
                                   1e-11}),
    CaseName());

struct PointCase : TableCase {
  Words arguments;
  int status;
  std::string out;
  std::string err;
};

class CliPointTest : public testing::TestWithParam<PointCase> {};

TEST_P(CliPointTest, SaysWhatItMust) {
  const PointCase& row = GetParam();
  const ProcessResult result = RunCli(row.arguments);
  EXPECT_EQ(result.status, row.status);
  EXPECT_EQ(result.out, row.out);
  EXPECT_EQ(result.err, row.err);
}

const std::string kExtrapolated =
    "mirelt-cli: предупреждение: выше 1173,15 К вязкость и теплопроводность экстраполированы, "
    "точность ниже\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, CliPointTest,
    testing::Values(
        PointCase{{"WaterAsAColumn"},
                  {"point", "p", "3", "T", "300", "--show", "phase,p,T,h,s,v,u,cp,w"},
                  0,
                  "Состояние                    вода\n"
                  "Давление                 3.000000  МПа\n"
                  "Температура               300.000  К\n"
                  "Энтальпия                 115.331  кДж/кг\n"
                  "Энтропия                  0.39229  кДж/(кг·К)\n"
                  "Удельный объем          0.0010022  куб.м/кг\n"
                  "Внутренняя энергия        112.325  кДж/кг\n"
                  "Изобарная теплоемкость     4.1730  кДж/(кг·К)\n"
                  "Скорость звука            1507.74  м/с\n",
                  ""},
        // 560 °С at 13 MPa is steam of region 2; its rows in technical units.
        PointCase{{"SteamInTechnicalUnits"},
                  {"point", "p", "13", "T", "560", "--unit", "C", "--system", "tech", "--show",
                   "phase,p,T", "--format", "tsv"},
                  0,
                  "Состояние\tперегретый пар\t\n"
                  "Давление\t132.563108\tатм.\n"
                  "Температура\t560.000\t°С\n",
                  ""},
        PointCase{{"WetSteamFromEntropy"},
                  {"point", "p", "0,005", "s", "6,6", "--decimal-comma", "--format", "tsv"},
                  0,
                  "Состояние\tвлажный пар\t\n"
                  "Давление\t0,0050000\tМПа\n"
                  "Температура\t306,025\tК\n"
                  "Степень сухости\t0,77343\t\n"
                  "Энтальпия\t2011,783\tкДж/кг\n"
                  "Энтропия\t6,6000\tкДж/(кг·К)\n"
                  "Удельный объем\t21,8003255\tкуб.м/кг\n"
                  "Плотность\t0,045871\tкг/куб.м\n"
                  "Внутренняя энергия\t1902,781\tкДж/кг\n",
                  ""},
        PointCase{{"CsvWithDecimalComma"},
                  {"point", "T", "30", "p", "0,2", "--unit", "°C", "--p-unit", "бар", "--show",
                   "T,Давление", "--format", "csv", "--decimal-comma"},
                  0,
                  "\"Давление\";\"0,020000\";\"МПа\"\r\n\"Температура\";\"303,150\";\"К\"\r\n",
                  ""},
        PointCase{{"FullPrecisionLeavesThePhase"},
                  {"point", "p", "0.5", "T", "300", "--show", "phase,p,T", "--precision", "full",
                   "--format", "tsv"},
                  0,
                  "Состояние\tвода\t\nДавление\t0.5\tМПа\nТемпература\t300\tК\n",
                  ""},
        PointCase{{"BomBeforeTsv"},
                  {"point", "p", "5", "T", "1300", "--show", "p", "--format", "tsv", "--bom"},
                  0,
                  "\xEF\xBB\xBFДавление\t5.000000\tМПа\n",
                  ""}),
    CaseName());

// Above 1173.15 K viscosity and conductivity are extrapolated: a warning after the rows where
// one shows them or what follows from them, none elsewhere.
TEST(CliPointTest, WarnsOfExtrapolatedTransport) {
  struct Warning {
    Words arguments;
    std::string err;
  };
  for (const Warning& row :
       {Warning{{"point", "p", "5", "T", "1300", "--decimal-comma"}, kExtrapolated},
        Warning{{"point", "p", "5", "T", "1300", "--show", "pr", "--decimal-comma"}, kExtrapolated},
        Warning{{"point", "p", "5", "T", "1300", "--show", "nu"},
                "mirelt-cli: предупреждение: выше 1173.15 К вязкость и теплопроводность "
                "экстраполированы, точность ниже\n"},
        Warning{{"point", "p", "5", "T", "1300", "--show", "p,T,h,s,v,rho,u,cp,cv,w"}, ""},
        Warning{{"point", "p", "5", "T", "1173.15", "--show", "mu,k"}, ""}}) {
    const ProcessResult result = RunCli(row.arguments);
    SCOPED_TRACE(row.arguments.back());
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out, "");
    EXPECT_EQ(result.err, row.err);
  }
}

// The range left, in the unit typed, as the message names it; nothing on standard output.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CliPointTest,
    testing::Values(
        PointCase{{"PressureAboveIF97"},
                  {"point", "p", "101", "T", "300"},
                  1,
                  "",
                  "mirelt-cli: Давление должно лежать в пределах от 0.000000001 до 100 МПа\n"},
        PointCase{{"PressureInAtmospheres"},
                  {"point", "p", "0", "T", "300", "--p-unit", "атм.", "--decimal-comma"},
                  1,
                  "",
                  "mirelt-cli: Давление должно лежать в пределах от 0,00000001019716213 до "
                  "1019,716212 атм.\n"},
        PointCase{{"TemperatureBelowZeroCelsius"},
                  {"point", "p", "1", "T", "-5", "--unit", "C"},
                  1,
                  "",
                  "mirelt-cli: Температура должна лежать в пределах от 0 до 2000 °С\n"},
        PointCase{{"TemperatureAbove50MPa"},
                  {"point", "p", "60", "T", "1100", "--unit", "K"},
                  1,
                  "",
                  "mirelt-cli: Температура должна лежать в пределах от 273.15 до 1073.15 К\n"},
        PointCase{{"BeyondADouble"},
                  {"point", "p", "1e400", "T", "300", "--p-unit", "bar"},
                  1,
                  "",
                  "mirelt-cli: Давление должно лежать в пределах от 0.00000001 до 1000 Бар\n"},
        PointCase{{"PressureNotANumber"},
                  {"point", "p", "3,5", "T", "300"},
                  1,
                  "",
                  "mirelt-cli: Введенное выражение не число\n"
                  "десятичный разделитель — точка; для запятой: --decimal-comma\n"},
        PointCase{{"OtherValueNotANumber"},
                  {"point", "p", "3", "T", "3OO"},
                  1,
                  "",
                  "mirelt-cli: Введенное выражение не число\n"},
        PointCase{{"NoValue"},
                  {"point", "p", "3", "h", ""},
                  1,
                  "",
                  "mirelt-cli: Не задано значение входной величины\n"}),
    CaseName());

// The enthalpy's range depends on the pressure: its message says so, in the unit typed.
TEST(CliPointTest, EnthalpyOutsideNamesItsRangeAtThatPressure) {
  const ProcessResult result = RunCli({"point", "p", "3", "h", "9000", "--unit", "kcal/kg"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(result.err.starts_with(
      "mirelt-cli: Энтальпия при заданном давлении должна лежать в пределах от "))
      << result.err;
  EXPECT_TRUE(result.err.ends_with(" ккал/кг\n")) << result.err;
}

}  // namespace
}  // namespace mirelt
