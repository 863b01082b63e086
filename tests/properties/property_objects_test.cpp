#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "properties/properties.h"
#include "support/property_objects_fixture.h"

namespace mirelt {
namespace {

using PropertyObjectsTest = PropertyObjectsFixture;

struct Constructed {
  std::string name;
  std::vector<std::string> units;  // entries 1 to 5
  int unitCount;
  int precision;
  int digits;
};

const Constructed kInListOrder[] = {
    {"Давление", {"МПа", "атм.", "Па", "Бар", ""}, 4, 9, 11},
    {"Температура", {"К", "°С", "", "", ""}, 2, 5, 5},
    {"Энтальпия воды", {"кДж/кг", "ккал/кг", "", "", ""}, 2, 7, 3},
    {"Энтальпия пара", {"кДж/кг", "ккал/кг", "", "", ""}, 2, 7, 3},
    {"Энтропия воды", {"кДж/(кг·К)", "ккал/(кг·°С)", "", "", ""}, 2, 5, 4},
    {"Энтропия пара", {"кДж/(кг·К)", "ккал/(кг·°С)", "", "", ""}, 2, 5, 4},
    {"Удельный объем воды", {"куб.м/кг", "куб.м/кг", "куб.см/г", "", ""}, 3, 8, 7},
    {"Удельный объем пара", {"куб.м/кг", "куб.м/кг", "куб.см/г", "", ""}, 2, 8, 7},
    {"Теплота парообразования", {"кДж/кг", "ккал/кг", "", "", ""}, 2, 7, 3},
};

TEST_F(PropertyObjectsTest, ListHoldsTheNineKindsInOrderWithTheirConstants) {
  ASSERT_EQ(PropertyList->size(), std::size(kInListOrder));
  for (std::size_t i = 0; i < std::size(kInListOrder); ++i) {
    const Constructed& expected = kInListOrder[i];
    const PropertyEntry& entry = (*PropertyList)[i];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(entry.Name, expected.name);
    EXPECT_EQ(entry.Object->Name, expected.name);
    for (int unit = 1; unit <= 5; ++unit) {
      EXPECT_EQ(entry.Object->GetUnit(unit), expected.units[unit - 1]) << "entry " << unit;
    }
    EXPECT_EQ(entry.Object->UnitCount, expected.unitCount);
    EXPECT_EQ(entry.Object->Precision, expected.precision);
    EXPECT_EQ(entry.Object->Digits, expected.digits);
    EXPECT_EQ(entry.Object->Value, 0.0);
    EXPECT_TRUE(entry.Object->InUnit.empty());
    EXPECT_TRUE(entry.Object->OutUnit.empty());
    EXPECT_FALSE(entry.Object->Show);
  }
  EXPECT_NE(dynamic_cast<TPresSat*>((*PropertyList)[0].Object), nullptr);
  EXPECT_NE(dynamic_cast<TTempSat*>((*PropertyList)[1].Object), nullptr);
  EXPECT_NE(dynamic_cast<THeatSat*>((*PropertyList)[8].Object), nullptr);
}

TEST(PropertyObjectsLifetime, ReleaseClearsTheListAndCreateStartsAfresh) {
  CreatePropertyObjects();
  (*PropertyList)[0].Object->Show = true;
  ReleasePropertyObjects();
  EXPECT_EQ(PropertyList, nullptr);
  CreatePropertyObjects();
  EXPECT_FALSE((*PropertyList)[0].Object->Show);
  ReleasePropertyObjects();
}

// The Cyrillic letters that look like Latin ones must be the Cyrillic code points.
TEST_F(PropertyObjectsTest, UnitNamesUseCyrillicLetters) {
  EXPECT_EQ(At(kTemperature).GetUnit(1), "\xD0\x9A");                      // К, U+041A
  EXPECT_EQ(At(kTemperature).GetUnit(2), "\xC2\xB0\xD0\xA1");              // °С, U+00B0 U+0421
  EXPECT_NE(At(kEntrpBW).GetUnit(1).find("\xC2\xB7"), std::string::npos);  // middle dot
}

}  // namespace
}  // namespace mirelt
