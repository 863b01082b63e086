#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "calculation/number_text.h"
#include "state_rows/state_rows.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

struct RefusalCase : TableCase {
  Refusal refusal;
  std::string unit;
  char separator;
  std::string message;
};

class RefusalMessageTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalMessageTest, NamesTheRangeInTheUnitTyped) {
  const RefusalCase& row = GetParam();
  EXPECT_EQ(RefusalMessage(row.refusal, row.unit, row.separator), row.message);
}

// Each bound, typed as the message writes it, is accepted: a bound between two decimals is
// rounded inwards.
TEST_P(RefusalMessageTest, TypedBoundsAreAccepted) {
  const RefusalCase& row = GetParam();
  const std::string message = RefusalMessage(row.refusal, row.unit, row.separator);
  std::smatch bounds;
  ASSERT_TRUE(std::regex_search(message, bounds, std::regex("от (\\S+) до (\\S+) ")));
  for (const std::string& text : {bounds[1].str(), bounds[2].str()}) {
    SCOPED_TRACE(text);
    const TypedValue read =
        ReadTypedValue(RefusedQuantity(row.refusal), text, row.unit, row.separator);
    ASSERT_FALSE(read.error);
    EXPECT_GE(read.value, row.refusal.lowest);
    EXPECT_LE(read.value, row.refusal.highest);
  }
}

constexpr Refusal kPressure{RefusedValue::kPressure, 1e-9, 100};
constexpr Refusal kTemperature{RefusedValue::kTemperature, 273.15, 2273.15};
constexpr Refusal kTemperatureAbove50MPa{RefusedValue::kTemperature, 273.15, 1073.15};
// At 100 MPa, from 273.15 K to 1073.15 K: h below zero.
constexpr Refusal kEnthalpy{RefusedValue::kEnthalpy, -0.04158782, 7376.726349};
constexpr Refusal kEntropy{RefusedValue::kEntropy, -0.008582287093, 9.295251743};

INSTANTIATE_TEST_SUITE_P(
    EveryUnit, RefusalMessageTest,
    testing::Values(
        RefusalCase{{"Megapascals"},
                    kPressure,
                    "МПа",
                    '.',
                    "Давление должно лежать в пределах от 0.000000001 до 100 МПа"},
        // 10⁻⁹ / 0.0980665 = 1.019716212977…·10⁻⁸, 100 / 0.0980665 = 1019.7162129…: each
        // rounded inwards.
        RefusalCase{{"Atmospheres"},
                    kPressure,
                    "атм.",
                    ',',
                    "Давление должно лежать в пределах от 0,00000001019716213 до 1019,716212 атм."},
        RefusalCase{{"Pascals"},
                    kPressure,
                    "Па",
                    ',',
                    "Давление должно лежать в пределах от 0,001 до 100000000 Па"},
        RefusalCase{{"Bars"},
                    kPressure,
                    "Бар",
                    '.',
                    "Давление должно лежать в пределах от 0.00000001 до 1000 Бар"},
        RefusalCase{{"Kelvins"},
                    kTemperature,
                    "К",
                    ',',
                    "Температура должна лежать в пределах от 273,15 до 2273,15 К"},
        // 273.15 K less 273.15 is not quite zero in doubles; zero is accepted all the same.
        RefusalCase{{"Celsius"},
                    kTemperature,
                    "°С",
                    ',',
                    "Температура должна лежать в пределах от 0 до 2000 °С"},
        RefusalCase{{"CelsiusAbove50MPa"},
                    kTemperatureAbove50MPa,
                    "°С",
                    '.',
                    "Температура должна лежать в пределах от 0 до 800 °С"},
        RefusalCase{{"EnthalpySI"},
                    kEnthalpy,
                    "кДж/кг",
                    ',',
                    "Энтальпия при заданном давлении должна лежать в пределах от -0,04158782 до "
                    "7376,726349 кДж/кг"},
        RefusalCase{{"EnthalpyTechnical"},
                    kEnthalpy,
                    "ккал/кг",
                    '.',
                    "Энтальпия при заданном давлении должна лежать в пределах от -0.00993491441 "
                    "до 1762.226175 ккал/кг"},
        RefusalCase{{"EntropySI"},
                    kEntropy,
                    "кДж/(кг·К)",
                    '.',
                    "Энтропия при заданном давлении должна лежать в пределах от -0.00858228709 "
                    "до 9.29525174 кДж/(кг·К)"},
        RefusalCase{{"EntropyTechnical"},
                    kEntropy,
                    "ккал/(кг·°С)",
                    ',',
                    "Энтропия при заданном давлении должна лежать в пределах от -0,002050222584 "
                    "до 2,22054271 ккал/(кг·°С)"}),
    CaseName());

}  // namespace
}  // namespace mirelt
