#include <gtest/gtest.h>

#include <string>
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
