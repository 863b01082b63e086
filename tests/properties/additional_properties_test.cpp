#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "equations/equations.h"
#include "properties/properties.h"
#include "support/property_objects_fixture.h"

namespace mirelt {
namespace {

using AdditionalPropertiesTest = PropertyObjectsFixture;

struct AdditionalConstants {
  std::string name;
  std::string si;
  std::string technical;
};

const AdditionalConstants kInRowOrder[] = {
    {"Удельный вес воды", "Н/куб.м", "кгс/куб.м"},
    {"Удельный вес пара", "Н/куб.м", "кгс/куб.м"},
    {"Теплопроводность воды", "Вт/(м·К)", "ккал/(м·ч·°С)"},
    {"Теплопроводность пара", "Вт/(м·К)", "ккал/(м·ч·°С)"},
    {"Вязкость воды", "мкПа·с", "кгс·с/кв.м"},
    {"Вязкость пара", "мкПа·с", "кгс·с/кв.м"},
    {"Теплоемкость воды", "кДж/(кг·К)", "ккал/(кг·°С)"},
    {"Теплоемкость пара", "кДж/(кг·К)", "ккал/(кг·°С)"},
    {"Изохорная теплоемкость пара", "кДж/(кг·К)", "ккал/(кг·°С)"},
    {"Поверхностное натяжение", "Н/м", "кгс/м"},
};

TEST_F(AdditionalPropertiesTest, TenInRowOrderAfterTheNineAndNeverKnown) {
  ASSERT_EQ(AdditionalPropertyList->size(), std::size(kInRowOrder));
  ASSERT_EQ(ResultPropertyList().size(), PropertyList->size() + std::size(kInRowOrder));
  for (std::size_t i = 0; i < std::size(kInRowOrder); ++i) {
    const PropertyEntry& entry = (*AdditionalPropertyList)[i];
    SCOPED_TRACE(kInRowOrder[i].name);
    EXPECT_EQ(entry.Name, kInRowOrder[i].name);
    EXPECT_EQ(entry.Object->Name, kInRowOrder[i].name);
    EXPECT_EQ(entry.Object->GetUnit(1), kInRowOrder[i].si);
    EXPECT_EQ(entry.Object->GetUnit(2), kInRowOrder[i].technical);
    EXPECT_FALSE(entry.Object->Show);
    EXPECT_EQ(ResultPropertyList()[PropertyList->size() + i].Object, entry.Object);
    double p = -1;
    EXPECT_FALSE(entry.Object->GetPressure(1, p));
  }
  for (std::size_t i = 0; i < PropertyList->size(); ++i) {
    EXPECT_EQ(ResultPropertyList()[i].Object, (*PropertyList)[i].Object);
  }
}

// The saturated states at 0.1 MPa (372.76 K) from steam tables: the liquid's transport
// properties interpolated in Perry's Chemical Engineers' Handbook, 9th ed., Table 2-135
// (IAPWS-95 with the 2008 and 2011 releases: λ′ 678.02 and 681.00 mW/(m·K), μ′ 291.36 and
// 262.69 μPa·s at 370 and 380 K); the vapour's at 100 °С from Çengel, Heat and Mass
// Transfer, Table A-9 (k = 0.0248 W/(m·K), μ = 1.227e-5 Pa·s); densities and heat
// capacities from IAPWS-95 tables; σ from R1-76 at 372.76 K. The technical values are
// converted by hand: g = 9.80665, 1 kcal = 4.186027 kJ.
struct AtOneBar {
  std::size_t index;  // in AdditionalPropertyList
  double si;
  double technical;
  double tolerance;  // relative
};

const AtOneBar kAtOneBar[] = {
    {0, 958.63 * 9.80665, 958.63, 0.001},  // ρ′ = 958.63 kg/m³
    {1, 0.5903 * 9.80665, 0.5903, 0.002},  // ρ″ = 0.5903 kg/m³
    {2, 0.6788, 0.6788 * 3.6 / 4.186027, 0.01},
    {3, 0.0248, 0.0248 * 3.6 / 4.186027, 0.02},
    {4, 283.0, 283.0e-6 / 9.80665, 0.01},
    {5, 12.27, 12.27e-6 / 9.80665, 0.02},
    {6, 4.216, 4.216 / 4.186027, 0.003},
    {7, 2.076, 2.076 / 4.186027, 0.01},
    {8, 1.553, 1.553 / 4.186027, 0.01},
    {9, 0.05899, 0.05899 / 9.80665, 0.005},
};

TEST_F(AdditionalPropertiesTest, SaturatedStatesAtOneBarInBothUnitSystems) {
  for (const AtOneBar& expected : kAtOneBar) {
    TSWProperty& property = *(*AdditionalPropertyList)[expected.index].Object;
    SCOPED_TRACE(property.Name);
    for (const int system : {0, 1}) {
      property.OutUnit = property.GetUnit(system + 1);
      property.CalcValue(0.1);
      const double wanted = system == 0 ? expected.si : expected.technical;
      EXPECT_NEAR(property.Value, wanted, std::fabs(wanted) * expected.tolerance)
          << property.OutUnit;
    }
  }
}

// Along the whole accepted range, 273 K to above the critical point: every value finite and
// positive; only the surface tension vanishes, at and above the critical temperature.
TEST_F(AdditionalPropertiesTest, FiniteAndPositiveOverTheWholeRange) {
  constexpr int kPoints = 400;
  const double lowest = 0.000611;
  const double highest = 22.129;
  const double criticalTemperature = 647.096;
  for (int i = 0; i <= kPoints; ++i) {
    const double p = lowest * std::pow(highest / lowest, static_cast<double>(i) / kPoints);
    const bool supercritical = SatTemperature(p) >= criticalTemperature;
    for (const PropertyEntry& entry : *AdditionalPropertyList) {
      for (const int system : {0, 1}) {
        entry.Object->OutUnit = entry.Object->GetUnit(system + 1);
        entry.Object->CalcValue(p);
        const double value = entry.Object->Value;
        ASSERT_TRUE(std::isfinite(value)) << entry.Name << " at " << p << " MPa";
        if (entry.Name == "Поверхностное натяжение" && supercritical) {
          EXPECT_EQ(value, 0) << p;
        } else {
          EXPECT_GT(value, 0) << entry.Name << " at " << p << " MPa";
        }
      }
    }
  }
}

}  // namespace
}  // namespace mirelt
