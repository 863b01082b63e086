#include <gtest/gtest.h>

#include <string>

#include "calculation/calculation.h"
#include "state_rows/state_rows.h"

namespace mirelt {
namespace {

// Which of the two texts is refused decides the unit of the range and the text that a hint
// about the decimal separator repeats.
TEST(StateFromTypedTest, NamesTheRefusedTextAndItsUnit) {
  struct Case {
    TypedPair typed;
    std::string error;
    bool pressureRefused;
  };
  const Case cases[] = {
      {{"", "МПа", StateQuantity::kTemperature, "x", "К"}, std::string(kNoValueMessage), true},
      {{"1", "МПа", StateQuantity::kTemperature, "1.5", "К"}, std::string(kNotANumberMessage),
       false},
      {{"2000", "Бар", StateQuantity::kTemperature, "300", "К"},
       "Давление должно лежать в пределах от 0,00000001 до 1000 Бар", true},
      {{"1", "МПа", StateQuantity::kTemperature, "2100", "°С"},
       RefusalMessage({RefusedValue::kTemperature, 273.15, 2273.15}, "°С", ','), false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.error);
    const TypedPairOutcome outcome = StateFromTyped(row.typed, ',');
    EXPECT_FALSE(outcome.state);
    EXPECT_EQ(outcome.error, row.error);
    EXPECT_EQ(outcome.pressureRefused, row.pressureRefused);
  }
}

TEST(StateFromTypedTest, GivesTheStateOfItsQuantity) {
  const TypedPairOutcome live =
      StateFromTyped({"13", "МПа", StateQuantity::kTemperature, "560", "°С"}, ',');
  ASSERT_TRUE(live.state);
  EXPECT_EQ(live.state->temperature, 833.15);
  // Its enthalpy as shown, 3497,527 кДж/кг, typed in bars and with the decimal point.
  const TypedPairOutcome back =
      StateFromTyped({"130", "Бар", StateQuantity::kEnthalpy, "3497.527", "кДж/кг"}, '.');
  ASSERT_TRUE(back.state) << back.error;
  EXPECT_NEAR(back.state->temperature, 833.15, 1e-3);
}

}  // namespace
}  // namespace mirelt
