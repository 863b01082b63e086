#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "calculation/calculation.h"
#include "equations/equations.h"
#include "support/property_objects_fixture.h"

namespace mirelt {
namespace {

class AdditionalRowsTest : public PropertyObjectsFixture {
 protected:
  void SetUp() override {
    PropertyObjectsFixture::SetUp();
    SetAsTheWindowStarts();
    for (const PropertyEntry& entry : ResultPropertyList()) entry.Object->Show = true;
  }

  static void UseUnitSystem(int system) {
    for (const PropertyEntry& entry : ResultPropertyList()) {
      entry.Object->OutUnit = entry.Object->GetUnit(system + 1);
    }
  }

  static CalcOutcome AtPressure(const std::string& text) {
    return CalculateRows(kPressure, (*PropertyList)[kPressure].Name, text, '.');
  }
};

// Significant digits of a fixed-point text: from its first non-zero digit on.
int SignificantDigits(const std::string& text) {
  const auto first = text.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  int digits = 0;
  for (std::size_t i = first; i < text.size(); ++i) digits += std::isdigit(text[i]) != 0;
  return digits;
}

TEST_F(AdditionalRowsTest, RowsFollowTheNineInTheirOrder) {
  const CalcOutcome outcome = AtPressure("1");
  ASSERT_FALSE(outcome.Error);
  ASSERT_EQ(outcome.Rows.size(), 18u);
  for (std::size_t i = 0; i < AdditionalPropertyList->size(); ++i) {
    EXPECT_EQ(outcome.Rows[8 + i].Name, (*AdditionalPropertyList)[i].Name);
    EXPECT_EQ(outcome.Rows[8 + i].OutUnit, (*AdditionalPropertyList)[i].Object->GetUnit(1));
  }
  EXPECT_EQ(ResultNames((*PropertyList)[kPressure].Name).size(), 18u);
}

// Over the whole accepted range the texts are plain fixed-point numbers, never an exponent
// form, "INF" or "NAN"; from 273.16 K to 623.15 K each has four significant digits at least.
TEST_F(AdditionalRowsTest, FixedPointTextsWithFourSignificantDigitsInBothSystems) {
  const std::regex fixedPoint("[0-9]+(\\.[0-9]+)?");
  constexpr int kPoints = 300;
  const double lowest = 0.000611659;  // 273.16 K
  const double highest = 22.128;
  for (const int system : {0, 1}) {
    UseUnitSystem(system);
    for (int i = 0; i <= kPoints; ++i) {
      const double p = lowest * std::pow(highest / lowest, static_cast<double>(i) / kPoints);
      const std::string text = FloatToStrF(p, 15, 12, '.');
      const CalcOutcome outcome = AtPressure(text);
      ASSERT_FALSE(outcome.Error) << text;
      const bool inRegions = SatTemperature(p) <= kRegions1And2HighestTemperature;
      for (std::size_t k = 8; k < outcome.Rows.size(); ++k) {
        const ResultRow& row = outcome.Rows[k];
        EXPECT_TRUE(std::regex_match(row.ValueText, fixedPoint))
            << row.Name << " at " << text << " MPa: " << row.ValueText;
        if (inRegions) {
          EXPECT_GE(SignificantDigits(row.ValueText), 4)
              << row.Name << " at " << text << " MPa: " << row.ValueText << " " << row.OutUnit;
        }
      }
    }
  }
}

}  // namespace
}  // namespace mirelt
