#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "cli_process.h"
#include "support/property_objects_fixture.h"
#include "support/table_case.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

using Words = std::vector<std::string>;

const std::string kUsageStart = "Использование:\n";

struct CliCase : TableCase {
  Words arguments;
  int status;
  std::string out;
  std::string err;  // without the usage that follows a usage error
};

class CliTest : public testing::TestWithParam<CliCase> {};

TEST_P(CliTest, SaysWhatItMust) {
  const CliCase& row = GetParam();
  const ProcessResult result = RunCli(row.arguments);
  EXPECT_EQ(result.status, row.status);
  EXPECT_EQ(result.out, row.out);
  const auto usage = result.err.find(kUsageStart);
  EXPECT_EQ(result.err.substr(0, usage), row.err);
  EXPECT_EQ(usage != std::string::npos, row.status == 2) << "usage after a usage error only";
}

const std::string kOutOfRange =
    "Значение входной величины не соответствует допустимому диапазону\n";

INSTANTIATE_TEST_SUITE_P(
    State, CliTest,
    testing::Values(
        CliCase{{"AlignedText"},
                {"state", "h1", "762,683", "--decimal-comma", "--show", "p,T,r"},
                0,
                "Давление                 1,00000081000  МПа\n"
                "Температура                  453,04000  К\n"
                "Теплота парообразования       2014,437  кДж/кг\n",
                ""},
        CliCase{{"CsvWithDecimalCommaUsesSemicolons"},
                {"state", "p", "1", "--format", "csv", "--decimal-comma", "--show", "T,s2"},
                0,
                "Температура;453,04000;К\r\nЭнтропия пара;6,5850;кДж/(кг·К)\r\n",
                ""},
        CliCase{{"CsvWithPointUsesCommas"},
                {"--format", "csv", "state", "p", "1", "--show", "T"},
                0,
                "Температура,453.04000,К\r\n",
                ""},
        CliCase{{"TabSeparated"},
                {"state", "T", "100", "--unit", "°С", "--format", "tsv", "--show", "p"},
                0,
                "Давление\t0.10141797800\tМПа\n",
                ""},
        CliCase{{"TechnicalUnitsAndListNames"},
                {"state", "Температура", "100", "--unit", "C", "--system", "tech", "--show",
                 "Давление,Теплота парообразования"},
                0,
                "Давление                 1.03417556000  атм.\n"
                "Теплота парообразования        539.049  ккал/кг\n",
                ""},
        // 623,15 K lies at 16,529 MPa: above it the results are extrapolations.
        CliCase{{"BelowTheExtrapolation"},
                {"state", "p", "16", "--show", "T"},
                0,
                "Температура  620.51000  К\n",
                ""},
        CliCase{
            {"ExtrapolationIsWarnedAfterTheResults"},
            {"state", "p", "20", "--show", "T"},
            0,
            "Температура  638.90000  К\n",
            "предупреждение: выше 623,15 К свойства воды и пара экстраполированы, точность ниже\n"},
        CliCase{{"KnownPropertyIsNoRow"}, {"state", "p", "1", "--show", "p"}, 0, "", ""},
        CliCase{{"ValueAfterDoubleDash"},
                {"state", "--unit", "C", "--", "T", "-5"},
                1,
                "",
                kOutOfRange},
        CliCase{{"NoValue"}, {"state", "p", ""}, 1, "", "Не задано значение входной величины\n"},
        CliCase{{"NotANumber"}, {"state", "p", "1,5"}, 1, "", "Введенное выражение не число\n"},
        CliCase{{"BeyondDouble"}, {"state", "p", "1e400"}, 1, "", kOutOfRange},
        CliCase{{"NoSolution"}, {"state", "v1", "0.0025"}, 1, "", kOutOfRange}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Wet, CliTest,
    testing::Values(
        CliCase{{"DrynessFromEnthalpy"},
                {"wet", "p", "0,1", "--enthalpy", "2400", "--decimal-comma"},
                0,
                "Давление                      0,10000000000  МПа\n"
                "Температура                       372,76000  К\n"
                "Степень сухости                      0,8782\n"
                "Влажность                             12,18  %\n"
                "Энтальпия влажного пара            2400,000  кДж/кг\n"
                "Энтропия влажного пара               6,6212  кДж/(кг·К)\n"
                "Удельный объем влажного пара      1,4878292  куб.м/кг\n",
                ""},
        CliCase{{"TechnicalUnitsInAndOut"},
                {"wet", "T", "100", "--unit", "C", "--entropy", "0.4", "--mixture-unit",
                 "kcal/(kg*C)", "--system", "tech", "--format", "tsv"},
                0,
                "Давление\t1.03417556000\tатм.\n"
                "Температура\t100.00000\t°С\n"
                // s = 0,4 · 4,186027 = 1,6744 kJ/(kg·K); x = (1,6744 − 1,3070) / 6,0471
                "Степень сухости\t0.0608\t\n"
                "Влажность\t93.92\t%\n"
                "Энтальпия влажного пара\t132.869\tккал/кг\n"
                "Энтропия влажного пара\t0.4000\tккал/(кг·°С)\n"
                "Удельный объем влажного пара\t0.1025559\tкуб.м/кг\n",
                ""},
        CliCase{
            {"ExtrapolatedMixture"},
            {"wet", "p", "20", "--dryness", "1", "--format", "tsv"},
            0,
            "Давление\t20.00000000000\tМПа\n"
            "Температура\t638.90000\tК\n"
            "Степень сухости\t1.0000\t\n"
            "Влажность\t0.00\t%\n"
            // Dry steam: the rows of `state p 20` for h″, s″, v″.
            "Энтальпия влажного пара\t2421.681\tкДж/кг\n"
            "Энтропия влажного пара\t4.9460\tкДж/(кг·К)\n"
            "Удельный объем влажного пара\t0.0059369\tкуб.м/кг\n",
            "предупреждение: выше 623,15 К свойства воды и пара экстраполированы, точность ниже\n"},
        CliCase{{"DrynessAboveOne"},
                {"wet", "p", "1", "--dryness", "1.01"},
                1,
                "",
                "Степень сухости должна лежать в пределах от 0 до 1\n"},
        CliCase{{"NotWetSteam"},
                {"wet", "p", "1", "--volume", "0.5", "--format", "csv"},
                1,
                "",
                "Значение не соответствует области влажного пара при заданном давлении\n"},
        CliCase{
            {"KnownValueOutOfRange"}, {"wet", "p", "30", "--dryness", "0.5"}, 1, "", kOutOfRange},
        CliCase{{"KnownValueNotANumber"},
                {"wet", "p", "x", "--dryness", "0.5"},
                1,
                "",
                "Введенное выражение не число\n"},
        CliCase{{"MixtureValueNotANumber"},
                {"wet", "p", "1", "--enthalpy", "2400,5"},
                1,
                "",
                "Введенное выражение не число\n"},
        CliCase{{"NoMixtureValueText"},
                {"wet", "p", "1", "--dryness", ""},
                1,
                "",
                "Не задано значение входной величины\n"}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Table, CliTest,
    testing::Values(
        CliCase{
            {"AlignedText"},
            {"table", "T", "10", "30", "10", "--unit", "C", "--show", "p,h1", "--decimal-comma"},
            0,
            "Температура, °С  Давление, МПа  Энтальпия воды, кДж/кг\n"
            "             10  0,00122818387                  42,021\n"
            "             20  0,00233921477                  83,920\n"
            "             30  0,00424668834                 125,745\n",
            ""},
        CliCase{{"LeftOutRowsNamedOnStderr"},
                {"table", "p", "0", "30", "10", "--format", "tsv", "--show", "T"},
                1,
                "Давление, МПа\tТемпература, К\n10\t584.15000\n20\t638.90000\n",
                "0: " + kOutOfRange + "30: " + kOutOfRange +
                    "20: предупреждение: выше 623,15 К свойства воды и пара экстраполированы, "
                    "точность ниже\n"},
        CliCase{{"ExtrapolationNamesTheFirstValue"},
                {"table", "p", "16", "18", "1", "--show", "T", "--format", "tsv"},
                0,
                "Давление, МПа\tТемпература, К\n16\t620.51000\n17\t625.44000\n18\t630.14000\n",
                "17: предупреждение: выше 623,15 К свойства воды и пара экстраполированы, точность "
                "ниже\n"},
        CliCase{{"Csv"},
                {"table", "p", "1", "1,5", "0,5", "--format", "csv", "--decimal-comma", "--show",
                 "T", "--system", "tech"},
                0,
                "Давление, МПа;Температура, °С\r\n1,0;179,89000\r\n1,5;198,30000\r\n",
                ""},
        // A field missing or not a number is the value's fault, as for `state`: status 1.
        CliCase{{"FromNotANumber"},
                {"table", "p", "abc", "1", "0.1"},
                1,
                "",
                "Начальное значение не число\n"},
        CliCase{{"ToNotANumberWithoutDecimalComma"},
                {"table", "p", "1", "2,5", "0.5"},
                1,
                "",
                "Конечное значение не число\n"},
        CliCase{{"NoStep"}, {"table", "p", "1", "2", ""}, 1, "", "Не задан шаг\n"},
        // A table the limits refuse is a refused request: status 2, nothing computed.
        CliCase{{"RefusedLimits"},
                {"table", "r", "1", "2", "0"},
                2,
                "",
                "mirelt-cli: Шаг должен быть больше нуля\n"},
        CliCase{{"FromAboveTo"},
                {"table", "p", "2", "1", "0.5"},
                2,
                "",
                "mirelt-cli: Начальное значение больше конечного\n"},
        CliCase{{"TooManyRows"},
                {"table", "p", "0", "1", "0.0001"},
                2,
                "",
                "mirelt-cli: " + std::string(kTooManyRowsMessage) + "\n"},
        CliCase{{"FieldTooLong"},
                {"table", "p", std::string(kMaxFieldLength, '0') + "1", "2", "1"},
                2,
                "",
                "mirelt-cli: " + std::string(kFromTooLongMessage) + "\n"},
        CliCase{{"TooManyDigits"},
                {"table", "p", "0.000000000000001", "0.000000000000002", "0.000000000000001"},
                2,
                "",
                "mirelt-cli: " + std::string(kTooManyDigitsMessage) + "\n"}),
    CaseName());

struct UsageCase : TableCase {
  Words arguments;
  std::string message;
};

class CliUsageTest : public testing::TestWithParam<UsageCase> {};

// A one-line message, then the usage, on stderr; nothing on stdout.
TEST_P(CliUsageTest, ExplainsAndShowsTheUsage) {
  const ProcessResult result = RunCli(GetParam().arguments);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1),
            "mirelt-cli: " + GetParam().message + "\n");
  EXPECT_TRUE(result.err.substr(result.err.find('\n') + 1).starts_with(kUsageStart));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsageTest,
    testing::Values(
        UsageCase{{"NoCommand"}, {}, "не указана команда: state, table или wet"},
        UsageCase{{"UnknownProperty"}, {"state", "x", "1"}, "неизвестное свойство: x"},
        UsageCase{{"KeysAreCaseSensitive"}, {"state", "t", "1"}, "неизвестное свойство: t"},
        UsageCase{{"UnitNotOffered"},
                  {"state", "p", "1", "--unit", "K"},
                  "единица «K» не подходит для свойства «Давление»"},
        UsageCase{{"NoMixtureValue"},
                  {"wet", "p", "1"},
                  "укажите одну величину смеси: --dryness, --enthalpy, --entropy или --volume"},
        UsageCase{{"TwoMixtureValues"},
                  {"wet", "p", "1", "--dryness", "0.5", "--entropy", "6"},
                  "укажите одну величину смеси: --dryness, --enthalpy, --entropy или --volume"},
        UsageCase{{"MixtureValueOutsideWet"},
                  {"state", "p", "1", "--dryness", "0.5"},
                  "величины смеси задаются только для команды wet"},
        UsageCase{{"MixtureUnitNotOffered"},
                  {"wet", "p", "1", "--enthalpy", "2000", "--mixture-unit", "m3/kg"},
                  "единица «m3/kg» не подходит для свойства «Энтальпия»"},
        UsageCase{{"DrynessHasNoUnit"},
                  {"wet", "p", "1", "--dryness", "0.5", "--mixture-unit", "kJ/kg"},
                  "единица «kJ/kg» не подходит для свойства «Степень сухости»"},
        UsageCase{{"LatinLookalikeIsNoUnit"},
                  {"state", "T", "100", "--unit", "°C"},
                  "единица «°C» не подходит для свойства «Температура»"},
        UsageCase{{"MissingArgument"}, {"table", "p", "0", "1"}, "не хватает аргументов"},
        UsageCase{{"ExtraArgument"}, {"state", "p", "1", "2"}, "лишний аргумент: 2"},
        UsageCase{
            {"UnknownOption"}, {"state", "p", "1", "--bogus"}, "неизвестный параметр: --bogus"},
        UsageCase{
            {"OptionWithoutValue"}, {"state", "p", "1", "--unit"}, "у параметра нет значения"},
        UsageCase{{"BadSystem"},
                  {"state", "p", "1", "--system", "SI"},
                  "--system: ожидается si или tech"},
        UsageCase{{"BadFormat"},
                  {"state", "p", "1", "--format", "xls"},
                  "--format: ожидается text, csv или tsv"},
        UsageCase{{"UnknownShownKey"},
                  {"state", "p", "1", "--show", "T,x"},
                  "неизвестное свойство в --show: x"},
        UsageCase{{"EmptyShowList"},
                  {"state", "p", "1", "--show", ""},
                  "неизвестное свойство в --show: "}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    GivenTwice, CliUsageTest,
    testing::Values(
        UsageCase{{"Unit"},
                  {"state", "p", "1", "--unit", "MPa", "--unit", "bar"},
                  "параметр --unit указан дважды"},
        UsageCase{{"ShowBeforeAndAfterTheCommand"},
                  {"--show", "T", "state", "p", "1", "--show", "p"},
                  "параметр --show указан дважды"},
        UsageCase{{"SameValueTwice"},
                  {"state", "p", "1", "--system", "si", "--system", "si"},
                  "параметр --system указан дважды"},
        UsageCase{{"Format"},
                  {"table", "p", "1", "2", "1", "--format", "csv", "--format", "tsv"},
                  "параметр --format указан дважды"},
        UsageCase{{"Flag"},
                  {"state", "p", "1", "--decimal-comma", "--decimal-comma"},
                  "параметр --decimal-comma указан дважды"},
        UsageCase{{"MixtureValue"},
                  {"wet", "p", "1", "--dryness", "0.5", "--dryness", "0.6"},
                  "параметр --dryness указан дважды"},
        UsageCase{{"MixtureUnit"},
                  {"wet", "p", "1", "--enthalpy", "2000", "--mixture-unit", "kJ/kg",
                   "--mixture-unit", "kcal/kg"},
                  "параметр --mixture-unit указан дважды"}),
    CaseName());

// Text from the command line comes back with control characters, backslashes and bytes that
// are not UTF-8 written as \xHH, so a message can neither drive the terminal nor break a line.
INSTANTIATE_TEST_SUITE_P(
    Echoed, CliUsageTest,
    testing::Values(
        UsageCase{{"Escape"}, {"state", "p\x1b[2J", "1"}, "неизвестное свойство: p\\x1b[2J"},
        UsageCase{{"LineEnd"}, {"state", "p\n1", "1"}, "неизвестное свойство: p\\x0a1"},
        UsageCase{{"Delete"}, {"state", "p", "1", "--x\x7f"}, "неизвестный параметр: --x\\x7f"},
        UsageCase{{"Tab"}, {"state", "p", "1", "\t2"}, "лишний аргумент: \\x092"},
        UsageCase{{"Backslash"}, {"state", "a\\x1b", "1"}, "неизвестное свойство: a\\x5cx1b"},
        UsageCase{{"C1Control"},
                  {"state", "p", "1", "--show", "T,\xc2\x9b"},
                  "неизвестное свойство в --show: \\xc2\\x9b"},
        UsageCase{{"InvalidByte"},
                  {"state", "p", "1", "--unit", "\xff" "bar"},
                  "единица «\\xffbar» не подходит для свойства «Давление»"},
        UsageCase{{"CutSequence"},
                  {"wet", "p", "1", "--enthalpy", "1", "--mixture-unit", "\xd0"},
                  "единица «\\xd0» не подходит для свойства «Энтальпия»"},
        UsageCase{{"Overlong"}, {"state", "\xc0\xaf", "1"}, "неизвестное свойство: \\xc0\\xaf"},
        UsageCase{{"Surrogate"},
                  {"state", "\xed\xa0\x80", "1"},
                  "неизвестное свойство: \\xed\\xa0\\x80"},
        UsageCase{{"BeyondUnicode"},
                  {"state", "\xf4\x90\x80\x80", "1"},
                  "неизвестное свойство: \\xf4\\x90\\x80\\x80"},
        UsageCase{{"PrintableUnicodeStays"},
                  {"state", "Плотность €😀", "1"},
                  "неизвестное свойство: Плотность €😀"}),
    CaseName());

TEST(CliVersionTest, PrintsTheVersion) {
  const ProcessResult result = RunCli({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "mirelt-cli 1.0.0\n");
}

TEST(CliHelpTest, IsRussianAndNamesEveryKeyAndUnitTwin) {
  const ProcessResult result = RunCli({"state", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.starts_with(kUsageStart));
  EXPECT_TRUE(result.err.empty());
  for (const char* line :
       {"  p   Давление: МПа (MPa), атм. (at), Па (Pa), Бар (bar)\n",
        "  T   Температура: К (K), °С (C)\n",
        "  s1  Энтропия воды: кДж/(кг·К) (kJ/(kg*K)), ккал/(кг·°С) (kcal/(kg*C))\n",
        "  v1  Удельный объем воды: куб.м/кг (m3/kg), куб.см/г (cm3/g)\n",
        "  r   Теплота парообразования: кДж/кг (kJ/kg), ккал/кг (kcal/kg)\n"}) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
  }
}

// Each ASCII twin gives what its unit gives.
TEST(CliUnitTwinTest, EachTwinReadsAsItsUnit) {
  const std::vector<std::tuple<const char*, const char*, const char*, const char*>> twins{
      {"p", "MPa", "МПа", "1"},
      {"p", "at", "атм.", "10"},
      {"p", "Pa", "Па", "100000"},
      {"p", "bar", "Бар", "10"},
      {"T", "K", "К", "400"},
      {"T", "C", "°С", "100"},
      {"h1", "kJ/kg", "кДж/кг", "500"},
      {"h1", "kcal/kg", "ккал/кг", "100"},
      {"s2", "kJ/(kg*K)", "кДж/(кг·К)", "7"},
      {"s2", "kcal/(kg*C)", "ккал/(кг·°С)", "1,7"},
      {"v2", "m3/kg", "куб.м/кг", "1"},
      {"v1", "cm3/g", "куб.см/г", "1,1"}};
  for (const auto& [key, twin, unit, value] : twins) {
    SCOPED_TRACE(twin);
    const ProcessResult byTwin = RunCli({"state", key, value, "--unit", twin, "--decimal-comma"});
    EXPECT_EQ(byTwin.status, 0) << byTwin.err;
    EXPECT_FALSE(byTwin.out.empty());
    EXPECT_EQ(byTwin.out, RunCli({"state", key, value, "--unit", unit, "--decimal-comma"}).out);
  }
}

// The rows of the main window for the same input: the calculation it calls, with the objects
// as it sets them at start-up.
TEST(CliStateTest, GivesTheMainWindowsRows) {
  CreatePropertyObjects();
  SetAsTheWindowStarts();
  const CalcOutcome window = CalculateRows(2, (*PropertyList)[2].Name, "762,683", ',');
  ReleasePropertyObjects();
  ASSERT_EQ(window.Rows.size(), 8u);
  std::string expected;
  for (const ResultRow& row : window.Rows) {
    expected += row.Name + "\t" + row.ValueText + "\t" + row.OutUnit + "\n";
  }
  const ProcessResult result =
      RunCli({"state", "h1", "762,683", "--decimal-comma", "--format", "tsv"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, expected);
}

}  // namespace
}  // namespace mirelt
