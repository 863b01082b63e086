#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/property_objects_fixture.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

using Rows = std::vector<std::vector<std::string>>;

class WetSteamRowsTest : public PropertyObjectsFixture {
 protected:
  void SetUp() override {
    PropertyObjectsFixture::SetUp();
    SetAsTheWindowStarts();
  }

  static WetSteamOutcome Calculate(PropertyIndex known, const std::string& unit,
                                   const std::string& value, MixtureQuantity quantity,
                                   const std::string& mixture, const std::string& mixtureUnit,
                                   char separator = ',') {
    return CalculateWetSteam({known, unit, value, quantity, mixture, mixtureUnit, separator});
  }

  static Rows Texts(const WetSteamOutcome& outcome) {
    Rows rows;
    for (const ResultRow& row : outcome.rows)
      rows.push_back({row.Name, row.ValueText, row.OutUnit});
    return rows;
  }

  static void UseTechnicalUnits() {
    for (const PropertyEntry& entry : *PropertyList)
      entry.Object->OutUnit = entry.Object->GetUnit(2);
  }
};

TEST_F(WetSteamRowsTest, OneMegapascalNineTenthsDry) {
  const WetSteamOutcome outcome =
      Calculate(kPressure, "МПа", "1", MixtureQuantity::kDryness, "0,9", "");
  ASSERT_FALSE(outcome.error) << *outcome.error;
  EXPECT_EQ(Texts(outcome), (Rows{{"Давление", "1,00000000000", "МПа"},
                                  {"Температура", "453,04000", "К"},
                                  {"Степень сухости", "0,9000", ""},
                                  {"Влажность", "10,00", "%"},
                                  {"Энтальпия влажного пара", "2575,676", "кДж/кг"},
                                  {"Энтропия влажного пара", "6,1403", "кДж/(кг·К)"},
                                  {"Удельный объем влажного пара", "0,1750267", "куб.м/кг"}}));
}

// The ends show what the main window shows for boiling water and for dry steam.
TEST_F(WetSteamRowsTest, EndsShowTheMainWindowsValues) {
  const Rows water = Texts(Calculate(kPressure, "МПа", "1", MixtureQuantity::kDryness, "0", ""));
  const Rows steam = Texts(Calculate(kPressure, "МПа", "1", MixtureQuantity::kDryness, "1", ""));
  const CalcOutcome window = CalculateRows(kPressure, "Давление", "1", ',');
  EXPECT_EQ(water[4][1], window.Rows[1].ValueText);  // enthalpy of water
  EXPECT_EQ(steam[4][1], window.Rows[2].ValueText);  // of steam
  EXPECT_EQ(water[5][1], window.Rows[3].ValueText);
  EXPECT_EQ(steam[5][1], window.Rows[4].ValueText);
  EXPECT_EQ(water[6][1], window.Rows[5].ValueText);
  EXPECT_EQ(steam[6][1], window.Rows[6].ValueText);
  EXPECT_EQ(water[3][1], "100,00");
  EXPECT_EQ(steam[3][1], "0,00");
}

TEST_F(WetSteamRowsTest, TechnicalUnitsInAndOut) {
  UseTechnicalUnits();
  // 2400 kJ/kg typed in kcal/kg, at 100 °С.
  const WetSteamOutcome outcome =
      Calculate(kTemperature, "°С", "100", MixtureQuantity::kEnthalpy, "573.34", "ккал/кг", '.');
  ASSERT_FALSE(outcome.error) << *outcome.error;
  const Rows rows = Texts(outcome);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Давление", "1.03417556000", "атм."}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Температура", "100.00000", "°С"}));
  EXPECT_EQ(rows[4], (std::vector<std::string>{"Энтальпия влажного пара", "573.340", "ккал/кг"}));
  EXPECT_EQ(rows[5][2], "ккал/(кг·°С)");
  EXPECT_EQ(rows[6][2], "куб.м/кг");
}

TEST_F(WetSteamRowsTest, VolumeInCubicCentimetresPerGram) {
  const Rows byLitres =
      Texts(Calculate(kPressure, "МПа", "1", MixtureQuantity::kVolume, "100", "куб.см/г"));
  const Rows byCubicMetres =
      Texts(Calculate(kPressure, "МПа", "1", MixtureQuantity::kVolume, "0,1", "куб.м/кг"));
  EXPECT_EQ(byLitres, byCubicMetres);
  EXPECT_EQ(byLitres[6][1], "0,1000000");
}

// The decimal text times 10^shift, moved `units` units of the last digit a window rounds it
// to (at most `precision` significant digits; zeros pad the decimals beyond), with as many
// decimals as it had, less the shift.
std::string Moved(const std::string& text, int shift, int units, int precision) {
  const int decimals = static_cast<int>(text.size() - text.find(',') - 1) - shift;
  Extended value = StrToFloat(text, ',');
  for (int i = 0; i < shift; ++i) value *= 10;
  const int integerDigits = value < 1 ? 0 : static_cast<int>(std::floor(std::log10(value))) + 1;
  Extended unit = 1;
  for (int i = 0; i < std::min(decimals, precision - integerDigits); ++i) unit /= 10;
  return FloatToStrF(value + units * unit, 15, decimals, ',');
}

TEST_F(WetSteamRowsTest, BoilingWaterReadOffTheMainWindowAtFiveMegapascals) {
  const CalcOutcome window = CalculateRows(kPressure, "Давление", "5", ',');
  // h′ = 1154,50204… kJ/kg: shown rounded, it lies outside the wet region.
  ASSERT_EQ(window.Rows[1].ValueText, "1154,502");
  const Rows rows =
      Texts(Calculate(kPressure, "МПа", "5", MixtureQuantity::kEnthalpy, "1154,502", "кДж/кг"));
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[2][1], "0,0000");
  EXPECT_EQ(rows[4][1], "1154,502");
  EXPECT_EQ(
      Calculate(kPressure, "МПа", "5", MixtureQuantity::kEnthalpy, "1154,501", "кДж/кг").error,
      std::string(kNotWetSteamMessage));
}

// Every end the main window shows, typed back in the unit shown (and a volume in куб.см/г),
// is that end itself, wherever rounding put it; one unit of its last digit farther out is
// refused.
TEST_F(WetSteamRowsTest, ValuesReadOffTheMainWindowAreTheEnds) {
  struct End {
    int row;  // of the main window's results with the pressure known
    MixtureQuantity quantity;
    double dryness;
    int outward;  // the direction out of the wet region
  };
  constexpr End kEnds[] = {
      {1, MixtureQuantity::kEnthalpy, 0, -1}, {2, MixtureQuantity::kEnthalpy, 1, 1},
      {3, MixtureQuantity::kEntropy, 0, -1},  {4, MixtureQuantity::kEntropy, 1, 1},
      {5, MixtureQuantity::kVolume, 0, -1},   {6, MixtureQuantity::kVolume, 1, 1}};
  int outside = 0;  // read-off values that rounding put outside the wet region
  for (const bool technical : {false, true}) {
    if (technical) UseTechnicalUnits();
    for (const char* pressure : {"0,01", "0,1", "1", "5", "10", "16,5", "20"}) {
      const CalcOutcome window = CalculateRows(kPressure, "Давление", pressure, ',');
      for (const End& end : kEnds) {
        const ResultRow& shown = window.Rows[end.row];
        const int precision = At(static_cast<PropertyIndex>(end.row + 1)).Precision;
        std::vector<std::pair<std::string, std::string>> typed{{shown.ValueText, shown.OutUnit}};
        if (end.quantity == MixtureQuantity::kVolume) {
          typed.emplace_back(Moved(shown.ValueText, 3, 0, precision), "куб.см/г");
        }
        for (const auto& [text, unit] : typed) {
          SCOPED_TRACE(testing::Message() << pressure << " МПа, " << text << " " << unit);
          const WetSteamOutcome outcome =
              Calculate(kPressure, "МПа", pressure, end.quantity, text, unit);
          const Rows rows = Texts(outcome);
          ASSERT_EQ(rows.size(), 7u);
          // Inside the region by less than a unit of the last digit: x a little off the end.
          EXPECT_NEAR(outcome.dryness, end.dryness, 2e-4);
          outside += outcome.dryness == end.dryness;
          // Typed inside the region it stands as typed; outside, the end itself is shown.
          EXPECT_EQ(rows[4 + (end.row - 1) / 2][1], shown.ValueText);
          const std::string beyond = Moved(text, 0, end.outward, precision);
          EXPECT_EQ(Calculate(kPressure, "МПа", pressure, end.quantity, beyond, unit).error,
                    std::string(kNotWetSteamMessage))
              << beyond;
        }
      }
    }
  }
  EXPECT_GT(outside, 30) << "about half the cases";
}

TEST_F(WetSteamRowsTest, RefusalsNameTheFault) {
  struct Refusal {
    PropertyIndex known;
    const char* value;
    MixtureQuantity quantity;
    const char* mixture;
    std::string_view message;
  };
  for (const Refusal& refusal : {
           Refusal{kPressure, "", MixtureQuantity::kDryness, "0,5", kNoValueMessage},
           Refusal{kPressure, "30", MixtureQuantity::kDryness, "0,5", kOutOfRangeMessage},
           Refusal{kPressure, "1", MixtureQuantity::kDryness, "", kNoValueMessage},
           Refusal{kPressure, "1", MixtureQuantity::kDryness, "x", kNotANumberMessage},
           Refusal{kPressure, "1", MixtureQuantity::kDryness, "1,0001", kDrynessOutOfRangeMessage},
           Refusal{kPressure, "1", MixtureQuantity::kDryness, "-0,1", kDrynessOutOfRangeMessage},
           Refusal{kPressure, "1", MixtureQuantity::kDryness, "1e400", kDrynessOutOfRangeMessage},
           Refusal{kPressure, "1", MixtureQuantity::kEnthalpy, "700", kNotWetSteamMessage},
           Refusal{kPressure, "1", MixtureQuantity::kEnthalpy, "2800", kNotWetSteamMessage},
           Refusal{kPressure, "1", MixtureQuantity::kEntropy, "7", kNotWetSteamMessage},
           Refusal{kPressure, "1", MixtureQuantity::kVolume, "0,001", kNotWetSteamMessage},
       }) {
    SCOPED_TRACE(refusal.mixture);
    const auto unit = MixtureUnits(refusal.quantity);
    const WetSteamOutcome outcome = Calculate(refusal.known, "МПа", refusal.value, refusal.quantity,
                                              refusal.mixture, unit.empty() ? "" : unit[0]);
    EXPECT_EQ(outcome.error, std::string(refusal.message));
    EXPECT_TRUE(outcome.rows.empty());
  }
}

TEST_F(WetSteamRowsTest, LeavesTheSharedObjectsAsTheyWere) {
  At(kPressure).InUnit = "Па";
  for (const PropertyEntry& entry : *PropertyList) entry.Object->Value = 42;
  ErrorMsg = "earlier";
  for (const char* dryness : {"0,5", "2"}) {
    Calculate(kPressure, "МПа", "1", MixtureQuantity::kDryness, dryness, "");
    EXPECT_EQ(At(kPressure).InUnit, "Па");
    for (const PropertyEntry& entry : *PropertyList) EXPECT_EQ(entry.Object->Value, 42);
    EXPECT_EQ(ErrorMsg, "earlier");
  }
}

TEST_F(WetSteamRowsTest, MixtureUnitsAreTheWindowsEachOnce) {
  EXPECT_TRUE(MixtureUnits(MixtureQuantity::kDryness).empty());
  EXPECT_EQ(MixtureUnits(MixtureQuantity::kEnthalpy),
            (std::vector<std::string>{"кДж/кг", "ккал/кг"}));
  EXPECT_EQ(MixtureUnits(MixtureQuantity::kEntropy),
            (std::vector<std::string>{"кДж/(кг·К)", "ккал/(кг·°С)"}));
  EXPECT_EQ(MixtureUnits(MixtureQuantity::kVolume),
            (std::vector<std::string>{"куб.м/кг", "куб.см/г"}));
}

}  // namespace
}  // namespace mirelt
