#include "calculation/calculation.h"
#include "main_form_fixture.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

using SelectionTest = MainFormTest;

struct UnitChange {
  const char* property;
  const char* typed;
  std::vector<std::pair<const char*, const char*>> picks;  // unit, text afterwards
};

const UnitChange kUnitChanges[] = {
    {"Давление", "0,101325", {{"Па", "101325,000"}, {"МПа", "0,101"}}},
    {"Температура", "100", {{"К", "100"}}},  // the selected unit again: nothing converted
    {"Давление", "1", {{"Па", "1E006"}}},
    {"Давление", "22,129", {{"Па", "2,2129E007"}, {"МПа", "22,129"}}},
    {"Удельный объем воды", "1,5", {{"куб.см/г", "1500,000"}}},
};

TEST_F(SelectionTest, PickingAUnitConvertsTheTypedValue) {
  Start();
  for (const UnitChange& change : kUnitChanges) {
    Pick(form->BoxName, change.property);
    Type(change.typed);
    for (const auto& [unit, expected] : change.picks) {
      SCOPED_TRACE(::testing::Message() << change.typed << " to " << unit);
      Pick(form->BoxIndex, unit);
      EXPECT_EQ(form->ValueBox->text(), QString::fromUtf8(expected));
      EXPECT_EQ((*PropertyList)[form->BoxName->currentIndex()].Object->InUnit, unit);
      EXPECT_EQ(FocusInWindow(), form->ValueBox);
      EXPECT_EQ(form->ValueBox->selectedText(), "");
    }
  }
}

TEST_F(SelectionTest, CelsiusToKelvin) {
  Start();
  Pick(form->BoxName, "Температура");
  Pick(form->BoxIndex, "°С");
  Type("100");
  Pick(form->BoxIndex, "К");
  EXPECT_EQ(form->ValueBox->text(), "373,150");
  EXPECT_EQ(form->ValueBox->toolTip(), "(273,16 - 623,15)");
}

TEST_F(SelectionTest, UnitChangeWithAnEmptyBoxChangesOnlyTheUnitAndTheHint) {
  Start();
  Pick(form->BoxIndex, "Бар");
  EXPECT_EQ(form->ValueBox->text(), "");
  EXPECT_EQ((*PropertyList)[0].Object->InUnit, "Бар");
  EXPECT_EQ(form->ValueBox->toolTip(), "(0,00623 - 221,29)");
}

struct RejectedUnitChange {
  const char* typed;
  const char* unit;
  const char* message;
};

const RejectedUnitChange kRejectedUnitChanges[] = {
    {"abc", "Па", "Введенное выражение не число"},
    // Beyond the double range as typed, and once converted: never written as INF.
    {"1e400", "Бар", "Значение входной величины не соответствует допустимому диапазону"},
    {"1e303", "Па", "Значение входной величины не соответствует допустимому диапазону"},
    {"-1e303", "Па", "Значение входной величины не соответствует допустимому диапазону"},
};

TEST_F(SelectionTest, UnitChangeThatCannotConvertIsReportedAndKeepsTheText) {
  Start();
  for (const RejectedUnitChange& change : kRejectedUnitChanges) {
    SCOPED_TRACE(::testing::Message() << change.typed << " to " << change.unit);
    Pick(form->BoxName, "Давление");
    Type(change.typed);
    beeps = 0;
    const auto messages = Answering([&] { Pick(form->BoxIndex, change.unit); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], change.message);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(form->ValueBox->text(), change.typed);
    EXPECT_EQ(form->ValueBox->selectedText(), change.typed);
    EXPECT_EQ(FocusInWindow(), form->ValueBox);
    EXPECT_EQ(form->BoxIndex->currentText(), change.unit);
    EXPECT_EQ((*PropertyList)[0].Object->InUnit, change.unit) << "the new unit stays";
    EXPECT_EQ(form->ValueBox->toolTip(), "(0,000623 - 22,129)") << "the hint is not renewed";
  }
}

TEST_F(SelectionTest, PickingAPropertyStartsItAfresh) {
  Start();
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  Type("5");
  Pick(form->BoxName, "Температура");
  EXPECT_EQ(form->ValueBox->text(), "");
  EXPECT_EQ(FocusInWindow(), form->ValueBox);
  EXPECT_EQ(form->BoxIndex->count(), 2);
  EXPECT_EQ(form->BoxIndex->currentText(), "К");
  EXPECT_EQ((*PropertyList)[1].Object->InUnit, "К");
  EXPECT_EQ(form->ValueBox->toolTip(), "(273,16 - 623,15)");
  // Names only: the pressure is back, the temperature has no row.
  EXPECT_EQ(TableRows()[0], QStringList({"Давление", "", ""}));
  EXPECT_EQ(TableRows()[1], QStringList({"Энтальпия воды", "", ""}));
  EXPECT_EQ(form->StringGrid1->rowCount(), 8);
}

TEST_F(SelectionTest, HintFollowsEveryChangeAndIsEmptyForCubicCentimetres) {
  Start();
  Pick(form->BoxName, "Удельный объем воды");
  EXPECT_EQ(form->ValueBox->toolTip(), "(0,001 - 0,0028)");
  ASSERT_EQ(form->BoxIndex->count(), 3);
  Pick(form->BoxIndex, "куб.см/г");
  EXPECT_EQ(form->ValueBox->toolTip(), "");
  Pick(form->BoxName, "Энтропия пара");
  EXPECT_EQ(form->ValueBox->toolTip(), "(4,86 - 8,9794)");
  Pick(form->BoxIndex, "ккал/(кг·°С)");
  EXPECT_EQ(form->ValueBox->toolTip(), "(1,161 - 2,145)");
}

}  // namespace
}  // namespace mirelt
