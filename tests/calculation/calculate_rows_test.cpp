#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "support/property_objects_fixture.h"
#include "support/rows_at_one_megapascal.h"

namespace mirelt {
namespace {

class CalculateRowsTest : public PropertyObjectsFixture {
 protected:
  void SetUp() override {
    PropertyObjectsFixture::SetUp();
    SetAsTheWindowStarts();
    for (const PropertyEntry& entry : *PropertyList) entry.Object->Value = kUntouched;
    ErrorMsg.clear();
  }

  static CalcOutcome Calculate(PropertyIndex known, const std::string& text, char separator = ',') {
    return CalculateRows(known, (*PropertyList)[known].Name, text, separator);
  }

  static constexpr double kUntouched = 42;
};

struct Rejected {
  PropertyIndex known;
  const char* text;
  std::string_view message;
};

const Rejected kRejected[] = {
    {kPressure, "", kNoValueMessage},
    {kPressure, "   ", kNotANumberMessage},
    {kPressure, "abc", kNotANumberMessage},
    {kPressure, "0.5", kNotANumberMessage},  // the point is not the separator here
    {kPressure, "1 000", kNotANumberMessage},
    {kPressure, "30", kOutOfRangeMessage},
    {kPressure, "-1", kOutOfRangeMessage},
    {kTemperature, "0", kOutOfRangeMessage},
    {kVolumeBW, "0,001", kOutOfRangeMessage},  // accepted range, but no saturation state
    {kVolumeBW, "0,0025", kOutOfRangeMessage},
    {kPressure, "1e400", kOutOfRangeMessage},  // beyond the range of a double
    {kPressure, "-1e400", kOutOfRangeMessage},
};

TEST_F(CalculateRowsTest, EachRejectedInputGivesItsMessageAndChangesNothing) {
  for (const Rejected& rejected : kRejected) {
    SCOPED_TRACE(::testing::Message() << "\"" << rejected.text << "\"");
    ErrorMsg.clear();
    const CalcOutcome outcome = Calculate(rejected.known, rejected.text);
    ASSERT_TRUE(outcome.Error.has_value());
    EXPECT_EQ(*outcome.Error, rejected.message);
    EXPECT_EQ(ErrorMsg, rejected.message);
    EXPECT_TRUE(outcome.Rows.empty());
    EXPECT_TRUE(outcome.Values.empty());
    for (const PropertyEntry& entry : *PropertyList) EXPECT_EQ(entry.Object->Value, kUntouched);
  }
}

TEST_F(CalculateRowsTest, KnownPressureGivesTheEightOtherPropertiesInListOrder) {
  const CalcOutcome outcome = Calculate(kPressure, "1");
  ASSERT_FALSE(outcome.Error.has_value());
  const auto& expected = kRowsAtOneMegapascal;
  ASSERT_EQ(outcome.Rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(outcome.Rows[i].Name, expected[i].name);
    EXPECT_EQ(outcome.Rows[i].ValueText, expected[i].valueText) << expected[i].name;
    EXPECT_EQ(outcome.Rows[i].OutUnit, expected[i].unit) << expected[i].name;
  }
  // Each row's value as computed, before it is written: the objects' own Value.
  ASSERT_EQ(outcome.Values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(outcome.Values[i], (*PropertyList)[i + 1].Object->Value) << expected[i].name;
  }
  EXPECT_FALSE(ErrorMsg.size()) << "a success leaves the last message alone";
  EXPECT_EQ((*PropertyList)[kPressure].Object->Value, kUntouched) << "the known one is skipped";
}

TEST_F(CalculateRowsTest, KnownEnthalpyInTechnicalUnitsWithThePointAsSeparator) {
  for (const PropertyEntry& entry : *PropertyList) entry.Object->OutUnit = entry.Object->GetUnit(2);
  (*PropertyList)[kEntpBW].Object->InUnit = "ккал/кг";
  const CalcOutcome outcome = Calculate(kEntpBW, " 100 ", '.');
  ASSERT_FALSE(outcome.Error.has_value());
  ASSERT_EQ(outcome.Rows.size(), 8u);
  EXPECT_EQ(outcome.Rows[0].Name, "Давление");
  EXPECT_EQ(outcome.Rows[0].OutUnit, "атм.");
  EXPECT_EQ(outcome.Rows[0].ValueText.substr(0, 6), "1.0298");  // 0.100993 MPa
  EXPECT_EQ(outcome.Rows[1].OutUnit, "°С");
  EXPECT_EQ(outcome.Rows[2].Name, "Энтальпия пара") << "the known enthalpy has no row";
}

TEST_F(CalculateRowsTest, OnlyShownPropertiesGetRows) {
  for (const PropertyEntry& entry : *PropertyList) entry.Object->Show = false;
  (*PropertyList)[kHeatSat].Object->Show = true;
  (*PropertyList)[kTemperature].Object->Show = true;
  const CalcOutcome outcome = Calculate(kPressure, "0,101325");
  ASSERT_EQ(outcome.Rows.size(), 2u);
  EXPECT_EQ(outcome.Rows[0].Name, "Температура");
  EXPECT_EQ(outcome.Rows[1].Name, "Теплота парообразования");
  EXPECT_EQ((*PropertyList)[kEntpBW].Object->Value, kUntouched) << "hidden: not computed";
}

TEST_F(CalculateRowsTest, ResultNamesFollowTheSameRules) {
  const std::vector<std::string> all = ResultNames("Температура");
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all.front(), "Давление");
  EXPECT_EQ(all[1], "Энтальпия воды");
  EXPECT_EQ(all.back(), "Теплота парообразования");
  (*PropertyList)[kPressure].Object->Show = false;
  (*PropertyList)[kVolumeSS].Object->Show = false;
  EXPECT_EQ(ResultNames("Температура").size(), 6u);
  EXPECT_EQ(ResultNames("no such name").size(), 7u);
}

struct ExtrapolationCase {
  PropertyIndex known;
  const char* text;
  std::vector<std::string> exact;  // the rows that are not extrapolations
  bool beyond;                     // the other rows are
};

void PrintTo(const ExtrapolationCase& c, std::ostream* out) { *out << c.known << " " << c.text; }

class ExtrapolatedRowsTest : public CalculateRowsTest,
                             public ::testing::WithParamInterface<ExtrapolationCase> {};

// Above 623.15 K regions 1 and 2 are extrapolated; the saturation line is not, but a pressure
// found by inverting an extrapolated property is.
TEST_P(ExtrapolatedRowsTest, MarksTheRowsThatRestOnRegionsOneAndTwo) {
  for (const PropertyEntry& entry : ResultPropertyList()) entry.Object->Show = true;
  const ExtrapolationCase& c = GetParam();
  const CalcOutcome outcome = Calculate(c.known, c.text);
  ASSERT_FALSE(outcome.Error);
  ASSERT_EQ(outcome.Extrapolated.size(), outcome.Rows.size());
  for (std::size_t i = 0; i < outcome.Rows.size(); ++i) {
    const bool exact = std::ranges::find(c.exact, outcome.Rows[i].Name) != c.exact.end();
    EXPECT_EQ(outcome.Extrapolated[i], c.beyond && !exact) << outcome.Rows[i].Name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtrapolatedRowsTest,
    ::testing::Values(
        ExtrapolationCase{kPressure, "16", {}, false},  // 620.5 K
        ExtrapolationCase{kPressure, "22", {"Температура", "Поверхностное натяжение"}, true},
        ExtrapolationCase{kTemperature, "623,155", {"Давление", "Поверхностное натяжение"}, true},
        ExtrapolationCase{kEntpBW, "1700", {}, true}));

}  // namespace
}  // namespace mirelt
