#include <gtest/gtest.h>

#include <string>

#include "calculation/calculation.h"
#include "equations/equations.h"
#include "properties/properties.h"
#include "state_rows/state_rows.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

struct TypedCase : TableCase {
  StateQuantity quantity;
  std::string text;
  std::string unit;
  char separator;
  double expected;  // in the internal unit
};

class TypedValueTest : public testing::TestWithParam<TypedCase> {};

// The texts are those whose conversion in extended precision differs from one in doubles.
TEST_P(TypedValueTest, ConvertsInExtendedPrecisionOnce) {
  const TypedCase& row = GetParam();
  const TypedValue read = ReadTypedValue(row.quantity, row.text, row.unit, row.separator);
  ASSERT_FALSE(read.error);
  EXPECT_EQ(read.value, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryUnit, TypedValueTest,
    testing::Values(
        TypedCase{{"Megapascals"}, StateQuantity::kPressure, "3", "МПа", '.', 3},
        TypedCase{{"Atmospheres"},
                  StateQuantity::kPressure,
                  "4,5",
                  "атм.",
                  ',',
                  static_cast<double>(4.5 * 0.0980665L)},
        TypedCase{{"Pascals"},
                  StateQuantity::kPressure,
                  "1000.5",
                  "Па",
                  '.',
                  static_cast<double>(1000.5 * 0.000001L)},
        TypedCase{
            {"Bars"}, StateQuantity::kPressure, "0.1", "Бар", '.', static_cast<double>(0.1 * 0.1L)},
        TypedCase{{"Kelvins"}, StateQuantity::kTemperature, "300,25", "К", ',', 300.25},
        TypedCase{{"Celsius"},
                  StateQuantity::kTemperature,
                  "0,2",
                  "°С",
                  ',',
                  static_cast<double>(0.2 + 273.15L)},
        TypedCase{
            {"KilojoulesPerKilogram"}, StateQuantity::kEnthalpy, "1.2e3", "кДж/кг", '.', 1200},
        TypedCase{{"KilocaloriesPerKilogram"},
                  StateQuantity::kEnthalpy,
                  "1.2",
                  "ккал/кг",
                  '.',
                  static_cast<double>(1.2 * 4.186027L)},
        TypedCase{{"EntropySI"}, StateQuantity::kEntropy, "-0,0085", "кДж/(кг·К)", ',', -0.0085},
        // Typed in the technical unit, an entropy is a kilocalorie's 4.186027 kJ, not × 1 /
        // 0.23889.
        TypedCase{{"EntropyTechnical"},
                  StateQuantity::kEntropy,
                  "0.3",
                  "ккал/(кг·°С)",
                  '.',
                  static_cast<double>(0.3 * 4.186027L)},
        // Beyond a double: an infinity, which the state computation refuses as out of range.
        TypedCase{{"BeyondADouble"},
                  StateQuantity::kPressure,
                  "1e400",
                  "МПа",
                  '.',
                  std::numeric_limits<double>::infinity()}),
    CaseName());

// The main window's own objects read the same texts to the same doubles.
TEST(TypedValueTest, PressureIsTheMainWindowsPressure) {
  for (const std::string_view unit : QuantityUnits(StateQuantity::kPressure)) {
    for (const std::string text : {"4.5", "7.9", "0.1", "1000.5", "0.0123"}) {
      SCOPED_TRACE(std::string(unit) + " " + text);
      TPresSat window;
      window.InUnit = unit;
      const double typed = static_cast<double>(StrToFloat(text, '.'));
      double p = 0;
      if (!window.GetPressure(typed, p)) continue;  // outside the saturation line's range
      EXPECT_EQ(ReadTypedValue(StateQuantity::kPressure, text, window.InUnit, '.').value, p);
    }
  }
}

TEST(TypedValueTest, TemperatureIsTheMainWindowsTemperature) {
  for (const std::string_view unit : QuantityUnits(StateQuantity::kTemperature)) {
    for (const std::string text : {"0.2", "0.7", "300.15", "350.35"}) {
      SCOPED_TRACE(std::string(unit) + " " + text);
      TTempSat window;
      window.InUnit = unit;
      double p = 0;
      if (!window.GetPressure(static_cast<double>(StrToFloat(text, '.')), p)) continue;
      const double T = ReadTypedValue(StateQuantity::kTemperature, text, window.InUnit, '.').value;
      EXPECT_EQ(static_cast<double>(SatPressure(T)), p);
    }
  }
}

TEST(TypedValueTest, RefusesAsTheMainWindowDoes) {
  struct Refused {
    std::string text;
    char separator;
    std::string_view message;
  };
  for (const Refused& row :
       {Refused{"", '.', kNoValueMessage}, Refused{" ", '.', kNotANumberMessage},
        Refused{"1,5", '.', kNotANumberMessage}, Refused{"1.5", ',', kNotANumberMessage},
        Refused{"nan", '.', kNotANumberMessage}, Refused{"inf", '.', kNotANumberMessage},
        Refused{"3 МПа", '.', kNotANumberMessage}}) {
    SCOPED_TRACE("\"" + row.text + "\"");
    const TypedValue read =
        ReadTypedValue(StateQuantity::kPressure, row.text, "МПа", row.separator);
    EXPECT_EQ(read.error, row.message);
  }
}

TEST(TypedValueTest, NamesAndUnitsAreTheMainWindows) {
  EXPECT_EQ(QuantityName(StateQuantity::kPressure), kPressureName);
  EXPECT_EQ(QuantityName(StateQuantity::kTemperature), kTemperatureName);
  EXPECT_EQ(QuantityName(StateQuantity::kEnthalpy), "Энтальпия");
  EXPECT_EQ(QuantityName(StateQuantity::kEntropy), "Энтропия");
  const TPresSat pressure;
  const auto units = QuantityUnits(StateQuantity::kPressure);
  ASSERT_EQ(units.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(units[i], pressure.GetUnit(i + 1));
}

}  // namespace
}  // namespace mirelt
