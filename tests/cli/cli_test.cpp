#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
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

// Characters, not bytes: the aligned text pads by what a terminal shows.
std::size_t CharacterCount(std::string_view text) {
  return std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

struct CliCase : TableCase {
  Words arguments;
  int status;
  std::string out;
  std::string err;
};

class CliTest : public testing::TestWithParam<CliCase> {};

TEST_P(CliTest, SaysWhatItMust) {
  const CliCase& row = GetParam();
  const ProcessResult result = RunCli(row.arguments);
  EXPECT_EQ(result.status, row.status);
  EXPECT_EQ(result.out, row.out);
  // A refused value or table is no usage error: no usage after it (see CliUsageTest).
  EXPECT_EQ(result.err, row.err);
}

// Every message starts with the program's name.
std::string Said(std::string_view message) { return "mirelt-cli: " + std::string(message) + "\n"; }

const std::string kOutOfRange = Said(kOutOfRangeMessage);
const std::string kNotANumber = Said(kNotANumberMessage);
const std::string kNotWetSteam =
    Said("Значение не соответствует области влажного пара при заданном давлении");
const std::string kUsePoint = "десятичный разделитель — точка; для запятой: --decimal-comma\n";
const std::string kUseComma = "десятичный разделитель — запятая; для точки: без --decimal-comma\n";
// The shortest texts of the check's bounds: 0.000611 reads back to the double just below the
// lowest accepted one, and 22.129 to the one just above the highest.
const std::string kPressureRange = "допустимо: от 0.000611 до 22.129 МПа\n";
const std::string kExtrapolated =
    "предупреждение: выше 623.15 К свойства воды и пара экстраполированы, точность ниже\n";

INSTANTIATE_TEST_SUITE_P(
    State, CliTest,
    testing::Values(
        // Without --show: the nine basic properties, as before the ten computed for the
        // results only existed.
        CliCase{{"DefaultIsTheNineBasicRows"},
                {"state", "h1", "762,683", "--decimal-comma"},
                0,
                "Давление                 1,00000081000  МПа\n"
                "Температура                  453,04000  К\n"
                "Энтальпия пара                2777,120  кДж/кг\n"
                "Энтропия воды                   2,1384  кДж/(кг·К)\n"
                "Энтропия пара                   6,5850  кДж/(кг·К)\n"
                "Удельный объем воды          0,0011272  куб.м/кг\n"
                "Удельный объем пара          0,1943487  куб.м/кг\n"
                "Теплота парообразования       2014,437  кДж/кг\n",
                ""},
        CliCase{{"AlignedText"},
                {"state", "h1", "762,683", "--decimal-comma", "--show", "p,T,r"},
                0,
                "Давление                 1,00000081000  МПа\n"
                "Температура                  453,04000  К\n"
                "Теплота парообразования       2014,437  кДж/кг\n",
                ""},
        CliCase{{"CsvWithDecimalCommaQuotesEveryField"},
                {"state", "p", "1", "--format", "csv", "--decimal-comma", "--show", "T,s2"},
                0,
                "\"Температура\";\"453,04000\";\"К\"\r\n"
                "\"Энтропия пара\";\"6,5850\";\"кДж/(кг·К)\"\r\n",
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
        CliCase{{"ExtrapolationIsWarnedAfterTheResults"},
                {"state", "p", "20", "--show", "T"},
                0,
                "Температура  638.90000  К\n",
                "mirelt-cli: " + kExtrapolated},
        CliCase{{"ExtrapolationWarningTakesTheDecimalComma"},
                {"state", "p", "20", "--show", "T", "--decimal-comma"},
                0,
                "Температура  638,90000  К\n",
                "mirelt-cli: предупреждение: выше 623,15 К свойства воды и пара "
                "экстраполированы, точность ниже\n"},
        // "--" ends the options wherever it stands, even before the command word.
        CliCase{{"ValueAfterDoubleDash"},
                {"state", "--unit", "C", "--", "T", "-5"},
                1,
                "",
                kOutOfRange + "допустимо: от 0.14 до 350.01 °С\n"},
        CliCase{{"DoubleDashAfterTheKnownProperty"},
                {"state", "T", "--unit", "C", "--", "-5"},
                1,
                "",
                kOutOfRange + "допустимо: от 0.14 до 350.01 °С\n"},
        CliCase{{"DoubleDashBeforeTheCommand"},
                {"--unit", "C", "--show", "p", "--", "state", "T", "100"},
                0,
                "Давление  0.10141797800  МПа\n",
                ""},
        CliCase{{"ShowListWithBlanks"},
                {"state", "h1", "762,683", "--decimal-comma", "--show", "p, T , r"},
                0,
                "Давление                 1,00000081000  МПа\n"
                "Температура                  453,04000  К\n"
                "Теплота парообразования       2014,437  кДж/кг\n",
                ""},
        CliCase{
            {"NoValue"}, {"state", "p", ""}, 1, "", Said("Не задано значение входной величины")},
        CliCase{{"BeyondDouble"}, {"state", "p", "1e400"}, 1, "", kOutOfRange + kPressureRange},
        // Inside the bounds of the range check, but no saturation state has it: the range
        // named is that of the values that give a result (see CliRangeTest).
        CliCase{{"NoSaturationState"},
                {"state", "v1", "0.0025"},
                1,
                "",
                kOutOfRange + "допустимо: от 0.001000082 до 0.0023062 куб.м/кг\n"}),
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
        // h′ at 5 MPa as the main window shows it: 1154,50204… rounded lies outside the wet
        // region by less than half a unit of its last digit, so it is boiling water itself.
        CliCase{{"BoilingWaterReadOffTheMainWindow"},
                {"wet", "p", "5", "--enthalpy", "1154,502", "--decimal-comma", "--format", "tsv"},
                0,
                "Давление\t5,00000000000\tМПа\n"
                "Температура\t537,09000\tК\n"
                "Степень сухости\t0,0000\t\n"
                "Влажность\t100,00\t%\n"
                "Энтальпия влажного пара\t1154,502\tкДж/кг\n"
                "Энтропия влажного пара\t2,9207\tкДж/(кг·К)\n"
                "Удельный объем влажного пара\t0,0012864\tкуб.м/кг\n",
                ""},
        // Refused with the wet region at that pressure, from h′ to h″ as the main window
        // writes them, which are accepted.
        CliCase{{"OneUnitBeyondBoilingWater"},
                {"wet", "p", "5", "--enthalpy", "1154,501", "--decimal-comma"},
                1,
                "",
                kNotWetSteam + "допустимо: от 1154,502 до 2794,227 кДж/кг\n"},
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
        CliCase{{"ExtrapolatedMixture"},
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
                "mirelt-cli: " + kExtrapolated},
        CliCase{{"DrynessAboveOne"},
                {"wet", "p", "1", "--dryness", "1.01"},
                1,
                "",
                Said("Степень сухости должна лежать в пределах от 0 до 1")},
        CliCase{{"NotWetSteam"},
                {"wet", "p", "1", "--volume", "0.5", "--format", "csv"},
                1,
                "",
                kNotWetSteam + "допустимо: от 0.0011272 до 0.1943489 куб.м/кг\n"},
        // In the unit typed, trailing zeros dropped: 6,0471 kJ/(kg·K) of s″ − s′ at 100 °С.
        CliCase{
            {"WetRegionInTheUnitTyped"},
            {"wet", "T", "100", "--unit", "C", "--entropy", "3", "--mixture-unit", "kcal/(kg*C)"},
            1,
            "",
            kNotWetSteam + "допустимо: от 0.3122 до 1.7568 ккал/(кг·°С)\n"},
        CliCase{{"WetRegionInAUnitTheWindowsNeverShow"},
                {"wet", "p", "1", "--volume", "1", "--mixture-unit", "cm3/g"},
                1,
                "",
                kNotWetSteam + "допустимо: от 1.1272337 до 194.34888 куб.см/г\n"},
        CliCase{{"KnownValueOutOfRange"},
                {"wet", "p", "30", "--dryness", "0.5"},
                1,
                "",
                kOutOfRange + kPressureRange},
        CliCase{
            {"KnownValueNotANumber"}, {"wet", "p", "x", "--dryness", "0.5"}, 1, "", kNotANumber},
        CliCase{{"KnownValueWithTheOtherSeparator"},
                {"wet", "p", "0,1", "--dryness", "0.5"},
                1,
                "",
                kNotANumber + kUsePoint},
        CliCase{{"MixtureValueWithTheOtherSeparator"},
                {"wet", "p", "1", "--enthalpy", "2400,5"},
                1,
                "",
                kNotANumber + kUsePoint},
        CliCase{{"NoMixtureValueText"},
                {"wet", "p", "1", "--dryness", ""},
                1,
                "",
                Said("Не задано значение входной величины")}),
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
                // The accepted range once, under the values left out.
                "mirelt-cli: 0: " + std::string(kOutOfRangeMessage) + "\n" +
                    "mirelt-cli: 30: " + std::string(kOutOfRangeMessage) + "\n" + kPressureRange +
                    "mirelt-cli: 20: " + kExtrapolated},
        CliCase{{"ExtrapolationNamesTheFirstValue"},
                {"table", "p", "16", "18", "1", "--show", "T", "--format", "tsv"},
                0,
                "Давление, МПа\tТемпература, К\n16\t620.51000\n17\t625.44000\n18\t630.14000\n",
                "mirelt-cli: 17: " + kExtrapolated},
        CliCase{{"Csv"},
                {"table", "p", "1", "1,5", "0,5", "--format", "csv", "--decimal-comma", "--show",
                 "T", "--system", "tech"},
                0,
                "\"Давление, МПа\";\"Температура, °С\"\r\n\"1,0\";\"179,89000\"\r\n"
                "\"1,5\";\"198,30000\"\r\n",
                ""},
        // A field missing or not a number is the value's fault, as for `state`: status 1.
        CliCase{{"FromNotANumber"},
                {"table", "p", "abc", "1", "0.1"},
                1,
                "",
                Said("Начальное значение не число")},
        CliCase{{"ToNotANumberWithoutDecimalComma"},
                {"table", "p", "1", "2,5", "0.5"},
                1,
                "",
                Said("Конечное значение не число") + kUsePoint},
        CliCase{{"StepWithAPointAfterDecimalComma"},
                {"table", "p", "1", "2", "0.5", "--decimal-comma"},
                1,
                "",
                Said("Шаг не число") + kUseComma},
        CliCase{{"NoStep"}, {"table", "p", "1", "2", ""}, 1, "", Said("Не задан шаг")},
        // A table the limits refuse is a refused request: status 2, nothing computed, and no
        // usage, for the command line itself is right.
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

// A value read with the wrong decimal separator gets a second line naming the fix.
INSTANTIATE_TEST_SUITE_P(
    SeparatorHint, CliTest,
    testing::Values(
        CliCase{
            {"CommaWithoutDecimalComma"}, {"state", "p", "1,5"}, 1, "", kNotANumber + kUsePoint},
        CliCase{{"PointWithDecimalComma"},
                {"state", "p", "1.5", "--decimal-comma"},
                1,
                "",
                kNotANumber + kUseComma},
        CliCase{{"ExponentWithComma"}, {"state", "p", "1,5e-1"}, 1, "", kNotANumber + kUsePoint},
        // No separator would make these numbers: no hint.
        CliCase{{"Letters"}, {"state", "p", "abc"}, 1, "", kNotANumber},
        CliCase{{"TwoSeparators"}, {"state", "p", "1,5.2"}, 1, "", kNotANumber},
        CliCase{{"TableFieldWithoutHint"},
                {"table", "p", "abc", "1", "0.1"},
                1,
                "",
                Said("Начальное значение не число")}),
    CaseName());

// A value out of range gets the range the check accepts, in the unit typed and with the
// separator in use; each stated end is itself accepted (see CliRangeTest).
INSTANTIATE_TEST_SUITE_P(
    AcceptedRange, CliTest,
    testing::Values(
        CliCase{{"PressureAbove"}, {"state", "p", "30"}, 1, "", kOutOfRange + kPressureRange},
        CliCase{{"PressureWithDecimalComma"},
                {"state", "p", "0,0001", "--decimal-comma"},
                1,
                "",
                kOutOfRange + "допустимо: от 0,000611 до 22,129 МПа\n"},
        CliCase{{"Pascal"},
                {"state", "p", "100", "--unit", "Pa"},
                1,
                "",
                kOutOfRange + "допустимо: от 611 до 22129000 Па\n"},
        CliCase{{"Atmospheres"},
                {"state", "p", "300", "--unit", "at"},
                1,
                "",
                kOutOfRange + "допустимо: от 0.00623047 до 225.653 атм.\n"},
        CliCase{{"Bar"},
                {"state", "p", "300", "--unit", "bar"},
                1,
                "",
                kOutOfRange + "допустимо: от 0.00611 до 221.29 Бар\n"},
        CliCase{{"Kelvin"},
                {"state", "T", "273.15"},
                1,
                "",
                kOutOfRange + "допустимо: от 273.29 до 623.16 К\n"},
        CliCase{{"CelsiusTypedWithLatinC"},
                {"state", "T", "0", "--unit", "°C"},
                1,
                "",
                kOutOfRange + "допустимо: от 0.14 до 350.01 °С\n"},
        CliCase{{"TechnicalEntropy"},
                {"state", "s2", "9", "--unit", "kcal/(kg*C)"},
                1,
                "",
                kOutOfRange + "допустимо: от 1.160767 до 2.145099 ккал/(кг·°С)\n"},
        CliCase{{"EnthalpyBelow"},
                {"state", "h1", "0.5"},
                1,
                "",
                kOutOfRange + "допустимо: от 1.06 до 1875.34 кДж/кг\n"}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Output, CliTest,
    testing::Values(
        CliCase{{"TableWithoutHeader"},
                {"table", "p", "1", "2", "1", "--show", "T", "--no-header", "--format", "csv"},
                0,
                "1,453.04000\r\n2,485.53000\r\n",
                ""},
        CliCase{{"AlignedTableWithoutHeader"},
                {"table", "p", "9", "10", "1", "--show", "T", "--no-header"},
                0,
                " 9  576.50000\n10  584.15000\n",
                ""},
        // The mark, then exactly what is written without it.
        CliCase{{"ByteOrderMarkBeforeCsv"},
                {"state", "p", "1", "--format", "csv", "--decimal-comma", "--show", "T", "--bom"},
                0,
                "\xEF\xBB\xBF\"Температура\";\"453,04000\";\"К\"\r\n",
                ""},
        CliCase{{"ByteOrderMarkBeforeTsv"},
                {"table", "p", "1", "1", "1", "--format", "tsv", "--show", "T", "--bom"},
                0,
                "\xEF\xBB\xBFДавление, МПа\tТемпература, К\n1\t453.04000\n",
                ""},
        // Nothing written: no mark either.
        CliCase{{"NoByteOrderMarkWithoutOutput"},
                {"state", "p", "30", "--format", "csv", "--bom"},
                1,
                "",
                kOutOfRange + kPressureRange},
        CliCase{{"FullPrecisionTable"},
                {"table", "p", "1", "2", "1", "--show", "T", "--precision", "full", "--format",
                 "tsv", "--decimal-comma"},
                0,
                "Давление, МПа\tТемпература, К\n1\t453,0356323914667\n2\t485,53453531849016\n",
                ""},
        CliCase{{"FullPrecisionWet"},
                {"wet", "p", "1", "--dryness", "0.5", "--precision", "full", "--format", "tsv"},
                0,
                "Давление\t1\tМПа\nТемпература\t453.0356323914667\tК\nСтепень сухости\t0.5\t\n"
                "Влажность\t50\t%\nЭнтальпия влажного пара\t1769.901191010037\tкДж/кг\n"
                "Энтропия влажного пара\t4.36170517362565\tкДж/(кг·К)\n"
                "Удельный объем влажного пара\t0.09773805903639682\tкуб.м/кг\n",
                ""}),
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
        UsageCase{{"NoCommand"}, {}, "не указана команда: state, table, wet, point или isobar"},
        UsageCase{{"NoCommandAfterDoubleDash"},
                  {"--unit", "C", "--"},
                  "не указана команда: state, table, wet, point или isobar"},
        UsageCase{{"UnknownCommand"}, {"foo", "p", "1"}, "неизвестная команда: foo"},
        UsageCase{{"UnknownCommandAfterOptions"},
                  {"--unit", "C", "State", "T", "1"},
                  "неизвестная команда: State"},
        UsageCase{{"UnknownCommandAfterDoubleDash"},
                  {"--", "\x1b", "p", "1"},
                  "неизвестная команда: \\x1b"},
        UsageCase{{"OptionAfterDoubleDashIsAnArgument"},
                  {"wet", "p", "1", "--enthalpy", "2000", "--", "--show"},
                  "лишний аргумент: --show"},
        // Wet steam has rows of its own: a list of properties would be ignored.
        UsageCase{{"ShowWithWet"},
                  {"wet", "p", "1", "--dryness", "1", "--show", "p"},
                  "--show: только для команд state, table, point и isobar"},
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
        UsageCase{{"LatinLookalikeOfAnotherUnit"},
                  {"state", "p", "1", "--unit", "MПa"},
                  "единица «MПa» не подходит для свойства «Давление»"},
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
                  "неизвестное свойство в --show: "},
        UsageCase{{"UnknownKeyBesideAll"},
                  {"state", "p", "1", "--show", "all,x"},
                  "неизвестное свойство в --show: x"},
        UsageCase{{"AllIsNoKnownProperty"}, {"state", "all", "1"}, "неизвестное свойство: all"},
        // The known property is never a row: nothing would be computed.
        UsageCase{{"OnlyTheKnownShown"},
                  {"state", "p", "1", "--show", "p"},
                  "--show: кроме известного свойства выводить нечего"},
        UsageCase{{"OnlyTheKnownShownByName"},
                  {"table", "T", "300", "310", "10", "--show", "Температура,T"},
                  "--show: кроме известного свойства выводить нечего"},
        UsageCase{{"NoHeaderOutsideTable"},
                  {"state", "p", "1", "--no-header"},
                  "--no-header: только для команд table и isobar"},
        UsageCase{{"PrecisionOtherThanFull"},
                  {"state", "p", "1", "--precision", "17"},
                  "--precision: ожидается full"},
        UsageCase{{"ByteOrderMarkBeforeText"},
                  {"table", "p", "1", "2", "1", "--bom"},
                  "--bom: только для --format csv или tsv"}),
    CaseName());

// point takes the pressure and one of T, h and s, each key once; the units are those of the
// quantity they go with.
INSTANTIATE_TEST_SUITE_P(
    Point, CliUsageTest,
    testing::Values(
        UsageCase{{"PointWithoutPressure"},
                  {"point", "T", "300", "h", "100"},
                  "для point не задано давление p"},
        UsageCase{{"PointKeyTwice"}, {"point", "p", "1", "p", "2"}, "величина p указана дважды"},
        UsageCase{
            {"PointOtherKeyTwice"}, {"point", "s", "1", "s", "2"}, "величина s указана дважды"},
        UsageCase{{"PointUnknownKey"},
                  {"point", "p", "1", "v", "0.1"},
                  "неизвестная величина для point: v"},
        UsageCase{{"PointKeysAreCaseSensitive"},
                  {"point", "P", "1", "T", "300"},
                  "неизвестная величина для point: P"},
        UsageCase{{"PointSaturationKeyIsNoPointKey"},
                  {"point", "p", "1", "h1", "300"},
                  "неизвестная величина для point: h1"},
        UsageCase{{"PointMissingValue"}, {"point", "p", "1", "T"}, "не хватает аргументов"},
        UsageCase{
            {"PointExtraArgument"}, {"point", "p", "1", "T", "300", "h"}, "лишний аргумент: h"},
        UsageCase{{"PointPressureUnitNotOffered"},
                  {"point", "p", "1", "T", "300", "--p-unit", "K"},
                  "единица «K» не подходит для свойства «Давление»"},
        UsageCase{{"PointUnitOfAnotherQuantity"},
                  {"point", "p", "1", "T", "300", "--unit", "kJ/kg"},
                  "единица «kJ/kg» не подходит для свойства «Температура»"},
        UsageCase{{"PointPressureUnitAsUnit"},
                  {"point", "p", "1", "h", "300", "--unit", "MPa"},
                  "единица «MPa» не подходит для свойства «Энтальпия»"},
        UsageCase{{"PressureUnitOutsidePoint"},
                  {"state", "p", "1", "--p-unit", "bar"},
                  "--p-unit: только для команд point и isobar"},
        UsageCase{{"PointPressureUnitTwice"},
                  {"point", "p", "1", "T", "300", "--p-unit", "bar", "--p-unit", "bar"},
                  "параметр --p-unit указан дважды"},
        UsageCase{{"PointUnknownShownKey"},
                  {"point", "p", "1", "T", "300", "--show", "p,h1"},
                  "неизвестное свойство в --show: h1"},
        UsageCase{{"PointMixtureValue"},
                  {"point", "p", "1", "T", "300", "--dryness", "0.5"},
                  "величины смеси задаются только для команды wet"}),
    CaseName());

// isobar takes p and its value, then the temperature's FROM TO STEP; the units and the list
// of columns are those of point.
INSTANTIATE_TEST_SUITE_P(
    Isobar, CliUsageTest,
    testing::Values(UsageCase{{"IsobarWithoutPressure"},
                              {"isobar", "T", "1", "300", "400", "10"},
                              "для isobar не задано давление p"},
                    UsageCase{{"IsobarMissingStep"},
                              {"isobar", "p", "1", "300", "400"},
                              "не хватает аргументов"},
                    UsageCase{{"IsobarExtraArgument"},
                              {"isobar", "p", "1", "300", "400", "10", "5"},
                              "лишний аргумент: 5"},
                    UsageCase{{"IsobarTemperatureUnitOfAnotherQuantity"},
                              {"isobar", "p", "1", "300", "400", "10", "--unit", "MPa"},
                              "единица «MPa» не подходит для свойства «Температура»"},
                    UsageCase{{"IsobarPressureUnitNotOffered"},
                              {"isobar", "p", "1", "300", "400", "10", "--p-unit", "K"},
                              "единица «K» не подходит для свойства «Давление»"},
                    UsageCase{{"IsobarSaturationKeyShown"},
                              {"isobar", "p", "1", "300", "400", "10", "--show", "h1"},
                              "неизвестное свойство в --show: h1"},
                    // T is the first column anyway, and an isobar has no wet steam.
                    UsageCase{{"IsobarOnlyTemperatureAndDrynessShown"},
                              {"isobar", "p", "1", "300", "400", "10", "--show", "T,x"},
                              "--show: кроме известного свойства выводить нечего"},
                    UsageCase{{"IsobarMixtureValue"},
                              {"isobar", "p", "1", "300", "400", "10", "--dryness", "0.5"},
                              "величины смеси задаются только для команды wet"}),
    CaseName());

std::string OutputOnly(std::string_view name) {
  return "свойство «" + std::string(name) + "» нельзя задать: оно только вычисляется";
}

// The ten are computed for the results only: no command takes one as the known property.
INSTANTIATE_TEST_SUITE_P(
    OutputOnlyKnown, CliUsageTest,
    testing::Values(UsageCase{{"StateByKey"}, {"state", "mu1", "1"}, OutputOnly(kViscosityBWName)},
                    UsageCase{{"TableByName"},
                              {"table", std::string(kSurfaceTensionName), "0.01", "0.05", "0.01"},
                              OutputOnly(kSurfaceTensionName)},
                    UsageCase{{"WetByKey"},
                              {"wet", "gamma1", "900", "--dryness", "0.5"},
                              OutputOnly(kWeightBWName)}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    GivenTwice, CliUsageTest,
    testing::Values(UsageCase{{"Unit"},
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
                              "параметр --mixture-unit указан дважды"},
                    UsageCase{{"ByteOrderMark"},
                              {"state", "p", "1", "--format", "csv", "--bom", "--bom"},
                              "параметр --bom указан дважды"},
                    UsageCase{{"NoHeader"},
                              {"table", "p", "1", "2", "1", "--no-header", "--no-header"},
                              "параметр --no-header указан дважды"},
                    UsageCase{{"Precision"},
                              {"state", "p", "1", "--precision", "full", "--precision", "full"},
                              "параметр --precision указан дважды"}),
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
                  {"state", "p", "1", "--unit",
                   "\xff"
                   "bar"},
                  "единица «\\xffbar» не подходит для свойства «Давление»"},
        UsageCase{{"CutSequence"},
                  {"wet", "p", "1", "--enthalpy", "1", "--mixture-unit", "\xd0"},
                  "единица «\\xd0» не подходит для свойства «Энтальпия»"},
        UsageCase{{"Overlong"}, {"state", "\xc0\xaf", "1"}, "неизвестное свойство: \\xc0\\xaf"},
        UsageCase{
            {"Surrogate"}, {"state", "\xed\xa0\x80", "1"}, "неизвестное свойство: \\xed\\xa0\\x80"},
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

// -h and -V are --help and --version, alone or after a command.
TEST(CliShortFlagsTest, AreTheLongOnes) {
  for (const auto& [shortFlag, longFlag] : {std::pair{"-h", "--help"}, {"-V", "--version"}}) {
    SCOPED_TRACE(shortFlag);
    const ProcessResult expected = RunCli({longFlag});
    for (const Words& arguments : {Words{shortFlag}, Words{"state", "p", "1", shortFlag}}) {
      const ProcessResult result = RunCli(arguments);
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.out, expected.out);
      EXPECT_EQ(result.err, "");
    }
  }
}

// The lines of `text` from the one starting with `first` to before the next empty line.
std::vector<std::string> Block(const std::string& text, std::string_view first) {
  std::vector<std::string> lines;
  std::size_t at = text.find("\n" + std::string(first));
  while (at != std::string::npos && at + 1 < text.size() && text[at + 1] != '\n') {
    const std::size_t end = text.find('\n', at + 1);
    lines.push_back(text.substr(at + 1, end - at - 1));
    at = end;
  }
  return lines;
}

// Three groups, the last of its own for --help, --version and --; every description starts
// in one column, the widest option two blanks before it.
TEST(CliHelpTest, GroupsTheOptionsInOneColumn) {
  const std::vector<std::string> lines = Block(RunCli({"--help"}).out, "Параметры");
  ASSERT_FALSE(lines.empty());
  std::vector<std::string> titles;
  std::optional<std::size_t> column;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    if (!line.starts_with("  ")) {
      titles.push_back(line);
      continue;
    }
    // An option stands at 2, its description after a gap; a description going on stands alone.
    std::size_t description = line.find_first_not_of(' ');
    if (description == 2) description = line.find_first_not_of(' ', line.find("  ", 2));
    const std::size_t at = CharacterCount(line.substr(0, description));
    EXPECT_EQ(at, column.value_or(at));
    column = at;
  }
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "Параметры (до или после аргументов, каждый не более одного раза):",
                        "СМЕСЬ (для wet, одно из):", "Прочие параметры:"}));
  const std::string help = RunCli({"--help"}).out;
  const auto others = help.find("Прочие параметры:");
  for (const char* option :
       {"  --mixture-unit ЕДИНИЦА  ", "  --no-header  ", "  --bom  ", "  --precision full  "}) {
    EXPECT_LT(help.find(option), others) << option;
  }
  for (const char* option : {"  -h, --help  ", "  -V, --version  ", "  --  "}) {
    EXPECT_GT(help.find(option), others) << option;
  }
  // --mixture-unit is no quantity of the mixture: it stands outside "одно из".
  const auto mixture = help.find("СМЕСЬ (для wet, одно из):");
  EXPECT_FALSE(help.find("  --mixture-unit ") > mixture && help.find("  --mixture-unit ") < others);
  // The unit systems as the menu names them.
  EXPECT_NE(help.find("si — Интернациональная (по умолчанию)"), std::string::npos);
  EXPECT_NE(help.find("«Интернациональная»"), std::string::npos);
  EXPECT_EQ(help.find("международн"), std::string::npos);
}

// Every line of --help and of the usage fits a terminal of 80 columns.
TEST(CliHelpTest, FitsEightyColumns) {
  for (const Words& arguments : {Words{"--help"}, Words{"state"}}) {
    const ProcessResult result = RunCli(arguments);
    std::istringstream text(result.out + result.err);
    for (std::string line; std::getline(text, line);) {
      EXPECT_LE(CharacterCount(line), 80u) << line;
    }
  }
}

// Whether the calculation gives a result for `x` typed in `unit`.
bool GivesResult(TSWProperty& property, const std::string& unit, double x) {
  property.InUnit = unit;
  double p = 0;
  return property.GetPressure(x, p);
}

// A text as the value box reads it.
double Read(const std::string& text, char separator) {
  return static_cast<double>(StrToFloat(text, separator));
}

// The text one unit of its last digit farther out than `text`.
std::string OneUnitOut(std::string text, bool lower, char separator) {
  const auto at = text.find(separator);
  const int decimals = at == std::string::npos ? 0 : static_cast<int>(text.size() - at - 1);
  std::ranges::replace(text, separator, '.');
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer,
                                 value + (lower ? -1 : 1) * std::pow(10.0, -decimals),
                                 std::chars_format::fixed, decimals)
                       .ptr;
  std::string out(buffer, end);
  std::ranges::replace(out, '.', separator);
  return out;
}

// The ends the range line states name the values that give a result (the volume of boiling
// water has none below its minimum near 4 °С, nor above that of the highest pressure): each
// is accepted, or lies next to the last accepted double, refused only by the rounding of the
// check (0.000611 MPa); one unit of its last digit farther out is refused.
TEST(CliRangeTest, StatedEndsBoundTheValuesThatGiveResults) {
  CreatePropertyObjects();
  std::vector<std::tuple<std::size_t, std::string, std::string>> cases;  // index, key, unit
  for (std::size_t i = 0; i < PropertyList->size(); ++i) {
    const TSWProperty& property = *(*PropertyList)[i].Object;
    for (int unit = 1; unit <= property.UnitCount; ++unit) {
      cases.emplace_back(i,
                         i == 0   ? "p"
                         : i == 1 ? "T"
                                  : (*PropertyList)[i].Name,
                         property.GetUnit(unit));
    }
  }
  const std::regex range("допустимо: от (\\S+) до (\\S+) (.+)\n");
  for (const auto& [index, key, unit] : cases) {
    TSWProperty& property = *(*PropertyList)[index].Object;
    for (const char separator : {'.', ','}) {
      SCOPED_TRACE(key + " " + unit + " " + separator);
      Words arguments{"state", key, "1e30", "--unit", unit};
      if (separator == ',') arguments.push_back("--decimal-comma");
      const ProcessResult above = RunCli(arguments);
      std::smatch ends;
      ASSERT_TRUE(std::regex_search(above.err, ends, range)) << above.err;
      EXPECT_EQ(ends[3], unit);
      for (const bool lower : {true, false}) {
        const std::string end = ends[lower ? 1 : 2];
        SCOPED_TRACE(end);
        EXPECT_EQ(end.find(separator == ',' ? '.' : ','), std::string::npos);
        double inward = Read(end, separator);
        bool nearAccepted = GivesResult(property, unit, inward);
        for (int ulp = 0; ulp < 4 && !nearAccepted; ++ulp) {
          inward = std::nextafter(inward, lower ? HUGE_VAL : -HUGE_VAL);
          nearAccepted = GivesResult(property, unit, inward);
        }
        EXPECT_TRUE(nearAccepted);
        const std::string out = OneUnitOut(end, lower, separator);
        EXPECT_FALSE(GivesResult(property, unit, Read(out, separator))) << out;
      }
    }
  }
  ReleasePropertyObjects();
}

// --precision full: each value is the shortest text that reads back to the double the window
// rounds for display.
TEST(CliFullPrecisionTest, ReadsBackToTheComputedDoubles) {
  CreatePropertyObjects();
  SetAsTheWindowStarts();
  for (const PropertyEntry& entry : ResultPropertyList()) entry.Object->Show = true;
  const CalcOutcome window = CalculateRows(0, (*PropertyList)[0].Name, "1", '.');
  ASSERT_FALSE(window.Error);
  std::vector<double> expected;
  for (std::size_t i = 1; i < ResultPropertyList().size(); ++i) {
    expected.push_back(ResultPropertyList()[i].Object->Value);
  }
  ReleasePropertyObjects();
  const ProcessResult result =
      RunCli({"state", "p", "1", "--show", "all", "--precision", "full", "--format", "tsv"});
  EXPECT_EQ(result.status, 0);
  std::vector<double> values;
  std::regex cell("\t([^\t]*)\t");
  for (std::sregex_iterator it(result.out.begin(), result.out.end(), cell), end; it != end; ++it) {
    const std::string text = (*it)[1];
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && stop == text.data() + text.size()) << text;
    EXPECT_LE(text.size(), 24u) << text;
    values.push_back(value);
  }
  EXPECT_EQ(values, expected);
  EXPECT_NE(result.out.find("Температура\t453.0356323914667\tК\n"), std::string::npos);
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

// The ten in a group of their own after the nine, with both their units and no ASCII twins:
// they are never typed.
TEST(CliHelpTest, ListsTheOutputOnlyKeysApart) {
  const std::string help = RunCli({"--help"}).out;
  const auto group = help.find("Только вычисляемые свойства (для --show)");
  ASSERT_NE(group, std::string::npos);
  EXPECT_LT(help.find("  r   Теплота парообразования: "), group);
  CreatePropertyObjects();
  const std::vector<std::string> keys{"gamma1", "gamma2", "k1",  "k2",  "mu1",
                                      "mu2",    "cp1",    "cp2", "cv2", "sigma"};
  std::size_t previous = group;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const TSWProperty& property = *(*AdditionalPropertyList)[i].Object;
    const std::string line = "\n  " + keys[i] + std::string(8 - keys[i].size(), ' ') +
                             property.Name + ": " + property.GetUnit(1) + ", " +
                             property.GetUnit(2) + "\n";
    const auto at = help.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    EXPECT_GT(at, previous) << line;
    previous = at;
  }
  ReleasePropertyObjects();
}

// A unit is matched by its name or its ASCII twin, whatever the case of the letters, Cyrillic
// or Latin: each spelling gives what the unit gives. A Latin look-alike stays refused
// (CliUsageTest).
TEST(CliUnitTwinTest, EachSpellingReadsAsItsUnit) {
  const std::vector<std::tuple<const char*, const char*, const char*, const char*>> spellings{
      {"p", "MPa", "МПа", "1"},
      {"p", "at", "атм.", "10"},
      {"p", "Pa", "Па", "100000"},
      {"p", "bar", "Бар", "10"},
      {"T", "K", "К", "400"},
      {"T", "C", "°С", "100"},
      {"T", "°C", "°С", "100"},  // with a Latin C
      {"h1", "kJ/kg", "кДж/кг", "500"},
      {"h1", "kcal/kg", "ккал/кг", "100"},
      {"s2", "kJ/(kg*K)", "кДж/(кг·К)", "7"},
      {"s2", "kcal/(kg*C)", "ккал/(кг·°С)", "1,7"},
      {"v2", "m3/kg", "куб.м/кг", "1"},
      {"v1", "cm3/g", "куб.см/г", "1,1"},
      // The case of the letters.
      {"p", "мпа", "МПа", "1"},
      {"p", "mpa", "МПа", "1"},
      {"p", "бар", "Бар", "10"},
      {"p", "BAR", "Бар", "10"},
      {"p", "АТМ.", "атм.", "10"},
      {"T", "к", "К", "400"},
      {"T", "°с", "°С", "100"},
      {"T", "c", "°С", "100"},
      {"h1", "КДЖ/КГ", "кДж/кг", "500"},
      {"s2", "KCAL/(KG*C)", "ккал/(кг·°С)", "1,7"},
      {"v1", "Куб.См/Г", "куб.см/г", "1,1"}};
  for (const auto& [key, typed, unit, value] : spellings) {
    SCOPED_TRACE(typed);
    const ProcessResult result = RunCli({"state", key, value, "--unit", typed, "--decimal-comma"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(result.out.empty());
    EXPECT_EQ(result.out, RunCli({"state", key, value, "--unit", unit, "--decimal-comma"}).out);
  }
  const ProcessResult wet =
      RunCli({"wet", "p", "1", "--enthalpy", "500", "--mixture-unit", "ККАЛ/КГ"});
  EXPECT_EQ(wet.status, 0) << wet.err;
  EXPECT_EQ(wet.out,
            RunCli({"wet", "p", "1", "--enthalpy", "500", "--mixture-unit", "ккал/кг"}).out);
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

// What CalculateRows gives with the objects as the command line sets them: the known value in
// its first unit, the properties named in `shown` (every one when empty) shown in the output
// units of `unitSystem`.
std::vector<ResultRow> LibraryRows(int known, const std::string& value, char separator,
                                   const std::vector<std::string_view>& shown, int unitSystem) {
  CreatePropertyObjects();
  for (const PropertyEntry& entry : ResultPropertyList()) {
    entry.Object->Show = shown.empty() || std::ranges::find(shown, entry.Name) != shown.end();
    entry.Object->OutUnit = entry.Object->GetUnit(unitSystem + 1);
  }
  TSWProperty& knownProperty = *(*PropertyList)[known].Object;
  knownProperty.InUnit = knownProperty.GetUnit(1);
  const CalcOutcome outcome = CalculateRows(known, knownProperty.Name, value, separator);
  ReleasePropertyObjects();
  EXPECT_FALSE(outcome.Error.has_value());
  return outcome.Rows;
}

struct RowsCase : TableCase {
  Words arguments;  // aligned text
  int known;        // index in PropertyList; the value typed in its first unit
  std::string value;
  char separator;
  std::vector<std::string_view> shown;  // names; empty: all
  int unitSystem;
  std::size_t rows;
  // Name and unit of each row, in order, where the case pins them; the library gives them
  // otherwise.
  std::vector<std::pair<std::string_view, std::string_view>> namesAndUnits;
};

class CliRowsTest : public testing::TestWithParam<RowsCase> {};

// Row for row the library's names, values and units, the values right-aligned by characters,
// each a fixed-point number.
TEST_P(CliRowsTest, AreTheLibrarysRowsAligned) {
  const RowsCase& row = GetParam();
  const std::vector<ResultRow> expected =
      LibraryRows(row.known, row.value, row.separator, row.shown, row.unitSystem);
  const ProcessResult result = RunCli(row.arguments);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < result.out.size();) {
    const std::size_t end = result.out.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(result.out.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_EQ(expected.size(), row.rows);
  ASSERT_EQ(lines.size(), row.rows);
  if (!row.namesAndUnits.empty()) {
    ASSERT_EQ(row.namesAndUnits.size(), row.rows);
  }
  const std::regex gap(" {2,}");
  const std::regex fixedPoint(std::string("-?[0-9]+([") + row.separator + "][0-9]+)?");
  std::optional<std::size_t> valueEnd;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> fields(
        std::sregex_token_iterator(lines[i].begin(), lines[i].end(), gap, -1), {});
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], expected[i].Name);
    EXPECT_EQ(fields[1], expected[i].ValueText);
    EXPECT_EQ(fields[2], expected[i].OutUnit);
    EXPECT_TRUE(std::regex_match(fields[1], fixedPoint));
    if (!row.namesAndUnits.empty()) {
      EXPECT_EQ(fields[0], row.namesAndUnits[i].first);
      EXPECT_EQ(fields[2], row.namesAndUnits[i].second);
    }
    const std::size_t end = CharacterCount(lines[i].substr(0, lines[i].rfind(fields[2]) - 2));
    EXPECT_EQ(end, valueEnd.value_or(end));
    valueEnd = end;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OutputOnly, CliRowsTest,
    testing::Values(
        // All nineteen but the known one.
        RowsCase{{"ShowAll"}, {"state", "p", "1", "--show", "all"}, 0, "1", '.', {}, 0, 18, {}},
        RowsCase{{"AllAmongOtherKeys"},
                 {"state", "T", "400", "--show", "mu1,all,p"},
                 1,
                 "400",
                 '.',
                 {},
                 0,
                 18,
                 {}},
        RowsCase{{"ThreeOfTheTenWithDecimalComma"},
                 {"state", "p", "0,1", "--show", "mu1,k1,cp1", "--decimal-comma"},
                 0,
                 "0,1",
                 ',',
                 {kViscosityBWName, kConductivityBWName, kHeatCapacityBWName},
                 0,
                 3,
                 {{kConductivityBWName, kUnitWPerMK},
                  {kViscosityBWName, kUnitMicroPaS},
                  {kHeatCapacityBWName, kUnitKJPerKgK}}},
        RowsCase{{"TechnicalUnits"},
                 {"state", "T", "400", "--system", "tech", "--show",
                  "gamma1,gamma2,k1,k2,mu1,mu2,cp1,cp2,cv2,sigma"},
                 1,
                 "400",
                 '.',
                 {kWeightBWName, kWeightSSName, kConductivityBWName, kConductivitySSName,
                  kViscosityBWName, kViscositySSName, kHeatCapacityBWName,
                  kIsobaricHeatCapacitySSName, kIsochoricHeatCapacitySSName, kSurfaceTensionName},
                 1,
                 10,
                 {{kWeightBWName, kUnitKgfPerM3},
                  {kWeightSSName, kUnitKgfPerM3},
                  {kConductivityBWName, kUnitKcalPerMHC},
                  {kConductivitySSName, kUnitKcalPerMHC},
                  {kViscosityBWName, kUnitKgfSPerM2},
                  {kViscositySSName, kUnitKgfSPerM2},
                  {kHeatCapacityBWName, kUnitKcalPerKgC},
                  {kIsobaricHeatCapacitySSName, kUnitKcalPerKgC},
                  {kIsochoricHeatCapacitySSName, kUnitKcalPerKgC},
                  {kSurfaceTensionName, kUnitKgfPerM}}}),
    CaseName());

// A table's new columns hold, row for row, what `state` gives for each known value.
TEST(CliTableTest, OutputOnlyColumnsAreTheStateRows) {
  const ProcessResult result =
      RunCli({"table", "p", "0.1", "0.3", "0.1", "--show", "T,mu1,sigma", "--format", "csv"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  std::string expected;
  for (const auto& [name, unit] : {std::pair{kPressureName, kUnitMPa},
                                   {kTemperatureName, kUnitKelvin},
                                   {kViscosityBWName, kUnitMicroPaS},
                                   {kSurfaceTensionName, kUnitNPerM}}) {
    expected +=
        (expected.empty() ? "\"" : ",\"") + std::string(name) + ", " + std::string(unit) + "\"";
  }
  expected += "\r\n";
  for (const std::string value : {"0.1", "0.2", "0.3"}) {
    expected += value;
    for (const ResultRow& row :
         LibraryRows(0, value, '.', {kTemperatureName, kViscosityBWName, kSurfaceTensionName}, 0)) {
      expected += "," + row.ValueText;
    }
    expected += "\r\n";
  }
  EXPECT_EQ(result.out, expected);
}

}  // namespace
}  // namespace mirelt
