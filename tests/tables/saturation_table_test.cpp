#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/property_objects_fixture.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

using Texts = std::vector<std::string>;

class SaturationTableTest : public PropertyObjectsFixture {
 protected:
  void SetUp() override {
    PropertyObjectsFixture::SetUp();
    SetAsTheWindowStarts();
  }

  static TableOutcome Build(PropertyIndex known, const std::string& unit, const char* from,
                            const char* to, const char* step, char separator = ',') {
    return BuildSaturationTable({known, unit, from, to, step, separator});
  }

  // The value texts of one calculation, as the main window computes them.
  static Texts Single(PropertyIndex known, const std::string& unit, const std::string& text,
                      char separator = ',') {
    At(known).InUnit = unit;
    Texts texts{text};
    for (const ResultRow& row :
         CalculateRows(known, (*PropertyList)[known].Name, text, separator).Rows) {
      texts.push_back(row.ValueText);
    }
    return texts;
  }
};

TEST_F(SaturationTableTest, EveryRowIsTheMainWindowsCalculationOfItsText) {
  const TableOutcome outcome = Build(kTemperature, "°С", "0", "350", "10");
  ASSERT_FALSE(outcome.error);
  const SaturationTable& table = outcome.table;
  // 0 °С lies below the triple point (273,16 К); 350 °С is the upper end, 623,15 К.
  EXPECT_EQ(table.leftOut, Texts{"0"});
  ASSERT_EQ(table.rows.size(), 35u);
  EXPECT_EQ(table.rows.front()[0], "10");
  EXPECT_EQ(table.rows.back()[0], "350");
  for (const auto& row : {table.rows[0], table.rows[9], table.rows[34]}) {
    EXPECT_EQ(row, Single(kTemperature, "°С", row[0]));
  }
  EXPECT_EQ(table.rows[9][1], "0,10141797800") << "100 °С";
}

TEST_F(SaturationTableTest, AwkwardStepsMatchTypedTexts) {
  for (const auto& [known, unit, from, to, step] :
       {std::tuple{kHeatSat, "кДж/кг", "2000", "2000,3", "0,1"},
        std::tuple{kEntpBW, "ккал/кг", "100", "100,1", "0,05"},
        std::tuple{kVolumeBW, "куб.см/г", "1,1", "1,15", "0,01"}}) {
    const TableOutcome outcome = Build(known, unit, from, to, step);
    ASSERT_FALSE(outcome.error);
    ASSERT_FALSE(outcome.table.rows.empty()) << from;
    for (const auto& row : outcome.table.rows) EXPECT_EQ(row, Single(known, unit, row[0]));
  }
}

TEST_F(SaturationTableTest, RowsOutOfRangeAreLeftOutAtBothEnds) {
  const TableOutcome outcome = Build(kPressure, "МПа", "0", "30", "5");
  EXPECT_EQ(outcome.table.leftOut, (Texts{"0", "25", "30"}));
  ASSERT_EQ(outcome.table.rows.size(), 4u);
  EXPECT_EQ(outcome.table.rows[0][0], "5");
  EXPECT_EQ(outcome.table.rows[3][0], "20");
}

TEST_F(SaturationTableTest, ColumnsFollowTheShownPropertiesAndUnits) {
  At(kEntpSS).Show = false;
  At(kVolumeBW).Show = false;
  UnitSystem = 1;
  for (const PropertyEntry& entry : *PropertyList) entry.Object->OutUnit = entry.Object->GetUnit(2);
  const TableOutcome outcome = Build(kPressure, "Бар", "10", "10", "1", '.');
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Давление", "Бар"},
      {"Температура", "°С"},
      {"Энтальпия воды", "ккал/кг"},
      {"Энтропия воды", "ккал/(кг·°С)"},
      {"Энтропия пара", "ккал/(кг·°С)"},
      {"Удельный объем пара", "куб.м/кг"},
      {"Теплота парообразования", "ккал/кг"}};
  ASSERT_EQ(outcome.table.columns.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(outcome.table.columns[i].name, expected[i].first);
    EXPECT_EQ(outcome.table.columns[i].unit, expected[i].second);
  }
  ASSERT_EQ(outcome.table.rows.size(), 1u);
  EXPECT_EQ(outcome.table.rows[0], Single(kPressure, "Бар", "10", '.'));
  EXPECT_EQ(outcome.table.rows[0][1], "179.89000") << "1 MPa in degrees Celsius";
  UnitSystem = 0;
}

TEST_F(SaturationTableTest, LeavesTheSharedObjectsAsTheyWere) {
  At(kPressure).InUnit = "Па";
  for (const PropertyEntry& entry : *PropertyList) entry.Object->Value = 42;
  ErrorMsg = "earlier";
  for (const char* to : {"30", "x"}) {  // a table with left-out rows, and a refused one
    Build(kPressure, "МПа", "0", to, "5");
    EXPECT_EQ(At(kPressure).InUnit, "Па");
    for (const PropertyEntry& entry : *PropertyList) EXPECT_EQ(entry.Object->Value, 42);
    EXPECT_EQ(ErrorMsg, "earlier");
  }
}

TEST_F(SaturationTableTest, RefusedRequestComputesNothing) {
  const std::string huge = "0," + std::string(119997, '0') + "1";  // 120 000 characters
  for (const auto& [from, step, message] :
       {std::tuple{std::string("1"), "0", kStepNotPositiveMessage},
        std::tuple{huge, "1", kFromTooLongMessage}}) {
    const TableOutcome outcome = Build(kHeatSat, "кДж/кг", from.c_str(), "2", step);
    EXPECT_EQ(outcome.error, std::string(message));
    EXPECT_TRUE(outcome.table.rows.empty());
    EXPECT_TRUE(outcome.table.columns.empty());
  }
}

TEST_F(SaturationTableTest, CellsStartWithNameAndUnit) {
  At(kEntpBW).Show = false;
  for (PropertyIndex hidden : {kEntpSS, kEntrpBW, kEntrpSS, kVolumeBW, kVolumeSS, kHeatSat}) {
    At(hidden).Show = false;
  }
  const auto cells = TableCells(Build(kPressure, "МПа", "1", "2", "1").table);
  EXPECT_EQ(cells,
            (std::vector<Texts>{
                {"Давление, МПа", "Температура, К"}, {"1", "453,04000"}, {"2", "485,53000"}}));
}

}  // namespace
}  // namespace mirelt
