#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state_rows/state_rows.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

struct ShownRow {
  std::string key;
  std::string text;
  std::string unit;
  bool operator==(const ShownRow&) const = default;
};

void PrintTo(const ShownRow& row, std::ostream* out) {
  *out << row.key << " " << row.text << " " << row.unit;
}

std::vector<ShownRow> Shown(const std::vector<StateRow>& rows) {
  std::vector<ShownRow> shown;
  for (const StateRow& row : rows) {
    shown.push_back({std::string(row.key), row.valueText, std::string(row.unit)});
  }
  return shown;
}

// Water at 3 MPa and 300 K (IF97's first check state), with made-up transport values.
State Water() {
  State state;
  state.phase = Phase::kWater;
  state.region = 1;
  state.pressure = 3;
  state.temperature = 300;
  state.enthalpy = 115.331273;
  state.entropy = 0.392294792;
  state.volume = 0.00100215168;
  state.density = 997.8522;
  state.internalEnergy = 112.324818;
  state.isobaricHeatCapacity = 4.17301218;
  state.isochoricHeatCapacity = 4.1207;
  state.speedOfSound = 1507.73921;
  return state;
}

constexpr Transport kWaterTransport{853.82, 0.61032, 0.85566, 0.14679, 5.8291};

TEST(StateRowsTest, KeysAndNamesInRowOrder) {
  const std::vector<std::pair<std::string, std::string>> expected{{"phase", "Состояние"},
                                                                  {"p", "Давление"},
                                                                  {"T", "Температура"},
                                                                  {"x", "Степень сухости"},
                                                                  {"h", "Энтальпия"},
                                                                  {"s", "Энтропия"},
                                                                  {"v", "Удельный объем"},
                                                                  {"rho", "Плотность"},
                                                                  {"u", "Внутренняя энергия"},
                                                                  {"cp", "Изобарная теплоемкость"},
                                                                  {"cv", "Изохорная теплоемкость"},
                                                                  {"w", "Скорость звука"},
                                                                  {"mu", "Вязкость"},
                                                                  {"k", "Теплопроводность"},
                                                                  {"nu", "Кинематическая вязкость"},
                                                                  {"a", "Температуропроводность"},
                                                                  {"pr", "Число Прандтля"}};
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string_view key : StateRowKeys()) {
    keys.emplace_back(std::string(key), std::string(StateRowName(key)));
  }
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(StateRowName("gamma1"), "");
}

struct SystemCase : TableCase {
  int unitSystem;
  char separator;
  std::vector<ShownRow> rows;
};

class StateRowsSystemTest : public testing::TestWithParam<SystemCase> {};

TEST_P(StateRowsSystemTest, ConvertAsTheSaturationRows) {
  const SystemCase& row = GetParam();
  EXPECT_EQ(Shown(StateRows(Water(), kWaterTransport, row.unitSystem, row.separator)), row.rows);
  // The units that a list of the rows names without a state.
  for (const ShownRow& shown : row.rows) {
    EXPECT_EQ(StateRowUnit(shown.key, row.unitSystem), shown.unit) << shown.key;
  }
}

// The technical values: p / 0.0980665 atm, T − 273.15, h and u / 4.186027, s × 0.23889, c_p
// and c_v / 4.186027, μ × 10⁻⁶ / 9.80665, λ × 3.6 / 4.186027.
INSTANTIATE_TEST_SUITE_P(Water, StateRowsSystemTest,
                         testing::Values(SystemCase{{"SI"},
                                                    0,
                                                    ',',
                                                    {{"phase", "вода", ""},
                                                     {"p", "3,000000", "МПа"},
                                                     {"T", "300,000", "К"},
                                                     {"h", "115,331", "кДж/кг"},
                                                     {"s", "0,39229", "кДж/(кг·К)"},
                                                     {"v", "0,0010022", "куб.м/кг"},
                                                     {"rho", "997,852", "кг/куб.м"},
                                                     {"u", "112,325", "кДж/кг"},
                                                     {"cp", "4,1730", "кДж/(кг·К)"},
                                                     {"cv", "4,1207", "кДж/(кг·К)"},
                                                     {"w", "1507,74", "м/с"},
                                                     {"mu", "853,820", "мкПа·с"},
                                                     {"k", "0,61032", "Вт/(м·К)"},
                                                     {"nu", "0,85566", "кв.мм/с"},
                                                     {"a", "0,14679", "кв.мм/с"},
                                                     {"pr", "5,8291", ""}}},
                                         SystemCase{{"Technical"},
                                                    1,
                                                    '.',
                                                    {{"phase", "вода", ""},
                                                     {"p", "30.591486", "атм."},
                                                     {"T", "26.850", "°С"},
                                                     {"h", "27.551", "ккал/кг"},
                                                     {"s", "0.093715", "ккал/(кг·°С)"},
                                                     {"v", "0.0010022", "куб.м/кг"},
                                                     {"rho", "997.852", "кг/куб.м"},
                                                     {"u", "26.833", "ккал/кг"},
                                                     {"cp", "0.99689", "ккал/(кг·°С)"},
                                                     {"cv", "0.98439", "ккал/(кг·°С)"},
                                                     {"w", "1507.74", "м/с"},
                                                     {"mu", "0.0000870654", "кгс·с/кв.м"},
                                                     {"k", "0.52488", "ккал/(м·ч·°С)"},
                                                     {"nu", "0.85566", "кв.мм/с"},
                                                     {"a", "0.14679", "кв.мм/с"},
                                                     {"pr", "5.8291", ""}}}),
                         CaseName());

TEST(StateRowsTest, ValuesAreThoseShown) {
  for (const StateRow& row : StateRows(Water(), kWaterTransport, 1, '.')) {
    SCOPED_TRACE(std::string(row.key));
    if (row.key == "phase") {
      EXPECT_FALSE(row.value);
      continue;
    }
    ASSERT_TRUE(row.value);
    EXPECT_NEAR(*row.value, std::stod(row.valueText), 1e-4 * std::fabs(*row.value));
  }
}

TEST(StateRowsTest, PhaseNames) {
  const std::pair<Phase, std::string> phases[] = {
      {Phase::kWater, "вода"},
      {Phase::kSteam, "перегретый пар"},
      {Phase::kSupercritical, "сверхкритическая область"},
      {Phase::kWetSteam, "влажный пар"}};
  for (const auto& [phase, name] : phases) {
    State state = Water();
    state.phase = phase;
    EXPECT_EQ(StateRows(state, std::nullopt, 0, '.').front().valueText, name);
  }
}

// Wet steam has a dryness and no c_p, c_v, w or transport properties; a single phase has no
// dryness.
TEST(StateRowsTest, WetSteamHasItsOwnRows) {
  State wet = Water();
  wet.phase = Phase::kWetSteam;
  wet.region = 4;
  wet.dryness = 0.77341;
  std::vector<std::string> keys;
  std::string dryness;
  for (const StateRow& row : StateRows(wet, std::nullopt, 0, ',')) {
    keys.emplace_back(row.key);
    if (row.key == "x") dryness = row.valueText + "|" + std::string(row.unit);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"phase", "p", "T", "x", "h", "s", "v", "rho", "u"}));
  EXPECT_EQ(dryness, "0,77341|");
  for (const StateRow& row : StateRows(Water(), kWaterTransport, 0, ',')) EXPECT_NE(row.key, "x");
}

// Every numeric field of the state and of its transport set to `value`.
std::vector<StateRow> RowsOfEverything(double value, int unitSystem) {
  State state;
  state.phase = Phase::kSteam;
  for (double* field :
       {&state.pressure, &state.temperature, &state.enthalpy, &state.entropy, &state.volume,
        &state.density, &state.internalEnergy, &state.isobaricHeatCapacity,
        &state.isochoricHeatCapacity, &state.speedOfSound}) {
    *field = value;
  }
  return StateRows(state, Transport{value, value, value, value, value}, unitSystem, '.');
}

struct DecimalsCase : TableCase {
  std::string key;
  double value;
  std::string text;
};

class StateRowsDecimalsTest : public testing::TestWithParam<DecimalsCase> {};

TEST_P(StateRowsDecimalsTest, FiveSignificantDigitsAtLeast) {
  const DecimalsCase& row = GetParam();
  for (const StateRow& shown : RowsOfEverything(row.value, 0)) {
    if (shown.key == row.key) {
      EXPECT_EQ(shown.valueText, row.text);
    }
  }
}

// The ends of IF97's range: 1e-9 MPa, and at it steam of 2273.15 K, some 10⁹ m³/kg.
INSTANTIATE_TEST_SUITE_P(
    Extremes, StateRowsDecimalsTest,
    testing::Values(DecimalsCase{{"LowestPressure"}, "p", 1e-9, "0.0000000010000"},
                    DecimalsCase{{"HighestPressure"}, "p", 100, "100.000000"},
                    DecimalsCase{{"HighestTemperature"}, "T", 2273.15, "2273.150"},
                    DecimalsCase{{"HugeVolume"}, "v", 1.05e9, "1050000000.0000000"},
                    DecimalsCase{{"TinyDensity"}, "rho", 9.5e-10, "0.00000000095000"},
                    DecimalsCase{{"HugeKinematicViscosity"}, "nu", 7.3e10, "73000000000.0000"},
                    DecimalsCase{{"NegativeEntropy"}, "s", -0.0085822871, "-0.0085823"},
                    DecimalsCase{{"Zero"}, "h", 0, "0.000"}),
    CaseName());

std::size_t SignificantDigits(const std::string& text) {
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  std::size_t digits = 0;
  for (std::size_t i = first; i < text.size(); ++i) digits += std::isdigit(text[i]) ? 1 : 0;
  return digits;
}

TEST(StateRowsTest, NoExponentAndFiveDigitsOverEveryMagnitude) {
  for (int system : {0, 1}) {
    for (int exponent = -10; exponent <= 11; ++exponent) {
      for (const double mantissa : {1.0, 9.99999, -3.3}) {
        const double value = mantissa * std::pow(10.0, exponent);
        for (const StateRow& row : RowsOfEverything(value, system)) {
          if (row.key == "phase") continue;
          SCOPED_TRACE(std::string(row.key) + " " + row.valueText);
          EXPECT_EQ(row.valueText.find_first_not_of("-.0123456789"), std::string::npos);
          // Eighteen decimals at most: below 10⁻¹³ five digits do not fit.
          if (std::fabs(*row.value) >= 1e-13) {
            EXPECT_GE(SignificantDigits(row.valueText), 5u);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace mirelt
