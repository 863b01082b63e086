#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "app/output_panel.h"
#include "main_form_fixture.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

class OutputSelectionTest : public MainFormTest {
 protected:
  // Opens the panel, ticks exactly the given properties (by list position) and confirms.
  void Choose(const std::vector<int>& ticked) {
    form->ChocePropItem->trigger();
    const auto checks = form->Panel1->BoundChecks();
    for (std::size_t i = 0; i < checks.size(); ++i) {
      checks[i]->setChecked(std::find(ticked.begin(), ticked.end(), i) != ticked.end());
    }
    QTest::mouseClick(form->Panel1->BtnOk, Qt::LeftButton);
  }

  QStringList NamesShown() const {
    QStringList names;
    for (const QStringList& row : TableRows()) {
      if (!row[0].isEmpty()) names << row[0];
    }
    return names;
  }
};

TEST_F(OutputSelectionTest, PanelOpensWithTheShowFlagsAndDisablesCopyAndOutput) {
  WriteSettings("[Properties]\nEntpSS=0\nHeatSat=0\n");
  Start();
  form->ChocePropItem->trigger();
  EXPECT_TRUE(form->Panel1->isVisible());
  EXPECT_TRUE(form->ChocePropItem->isChecked());
  EXPECT_FALSE(form->CopyItem->isEnabled());
  EXPECT_FALSE(form->OutUnitItem->menuAction()->isEnabled());
  EXPECT_TRUE(form->SaveItem->isEnabled()) << "other commands stay available";
  std::vector<bool> ticks;
  for (const QCheckBox* check : form->Panel1->BoundChecks()) ticks.push_back(check->isChecked());
  const std::vector<bool> nine{true, true, true, false, true, true, true, true, false};
  std::vector<bool> expected = nine;
  expected.resize(ticks.size(), false);  // the additional ones are not shown by default
  EXPECT_EQ(ticks, expected);
  for (const QCheckBox* check : form->Panel1->findChildren<QCheckBox*>()) {
    EXPECT_TRUE(check->isEnabled()) << check->objectName().toStdString();
  }
  for (const QCheckBox* check : form->Panel1->findChildren<QCheckBox*>()) {
    EXPECT_FALSE(check->focusPolicy() & Qt::TabFocus) << check->objectName().toStdString();
  }
}

TEST_F(OutputSelectionTest, OkTakesTheTicksAndSetsTheUnitColumn) {
  Start();
  Choose({1, 2});
  EXPECT_FALSE(form->Panel1->isVisible());
  EXPECT_TRUE(form->CopyItem->isEnabled());
  EXPECT_TRUE(form->OutUnitItem->menuAction()->isEnabled());
  EXPECT_TRUE(form->ChocePropItem->isChecked());
  EXPECT_EQ(NamesShown(), QStringList({"Температура", "Энтальпия воды"}));
  EXPECT_EQ(form->StringGrid1->rowCount(), 7);
  EXPECT_EQ(form->StringGrid1->UnitColumnWidth(), 112);
  EXPECT_EQ(FocusInWindow(), form->ValueBox);

  Choose({0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(form->StringGrid1->rowCount(), 8);
  EXPECT_EQ(form->StringGrid1->UnitColumnWidth(), 95);
}

TEST_F(OutputSelectionTest, OkWithEveryBoxClearedLeavesSevenEmptyRows) {
  Start();
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  const auto errors = Answering([&] { Choose({}); });
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(form->StringGrid1->rowCount(), 7);
  EXPECT_TRUE(NamesShown().isEmpty());
  EXPECT_EQ(form->ValueBox->selectedText(), "1") << "the calculation ran";
}

TEST_F(OutputSelectionTest, OkRecalculatesWhenAValueIsTyped) {
  Start();
  Type("1");
  Choose({8});
  EXPECT_EQ(TableRows()[0], QStringList({"Теплота парообразования", "2014,437", "кДж/кг"}));
}

TEST_F(OutputSelectionTest, CancelMarksAllPropertiesButKeepsTheTable) {
  Start();
  Choose({1});
  form->ChocePropItem->trigger();
  form->Panel1->BoundChecks()[5]->setChecked(true);
  QTest::mouseClick(form->Panel1->BtnCancel, Qt::LeftButton);
  EXPECT_FALSE(form->Panel1->isVisible());
  EXPECT_TRUE(form->OllPropItem->isChecked());
  EXPECT_TRUE(form->CopyItem->isEnabled());
  EXPECT_EQ(NamesShown(), QStringList({"Температура"}));
  EXPECT_FALSE((*PropertyList)[5].Object->Show) << "ticks dropped";
}

TEST_F(OutputSelectionTest, AllPropertiesWithAnEmptyBoxShowsTheNamesOnly) {
  Start();
  Choose({1});
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  form->ValueBox->clear();
  form->OllPropItem->trigger();
  EXPECT_TRUE(form->OllPropItem->isChecked());
  ASSERT_EQ(form->StringGrid1->rowCount(), 8);
  EXPECT_EQ(NamesShown().size(), 8);
  for (const QStringList& row : TableRows()) {
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[2], "");
  }
  EXPECT_EQ(form->StringGrid1->UnitColumnWidth(), 95);
  EXPECT_EQ(FocusInWindow(), form->ValueBox);
  for (const PropertyEntry& entry : *PropertyList) EXPECT_TRUE(entry.Object->Show);
}

struct AdditionalRow {
  int position;  // among the bound check boxes
  const char* box;
  const char* name;
  const char* siUnit;
  const char* technicalUnit;
};

const AdditionalRow kAdditionalRows[] = {
    {9, "CheckBox14", "Удельный вес воды", "Н/куб.м", "кгс/куб.м"},
    {10, "CheckBox10", "Удельный вес пара", "Н/куб.м", "кгс/куб.м"},
    {11, "CheckBox15", "Теплопроводность воды", "Вт/(м·К)", "ккал/(м·ч·°С)"},
    {12, "CheckBox11", "Теплопроводность пара", "Вт/(м·К)", "ккал/(м·ч·°С)"},
    {13, "CheckBox16", "Вязкость воды", "мкПа·с", "кгс·с/кв.м"},
    {14, "CheckBox12", "Вязкость пара", "мкПа·с", "кгс·с/кв.м"},
    {15, "CheckBox17", "Теплоемкость воды", "кДж/(кг·К)", "ккал/(кг·°С)"},
    {16, "CheckBox13", "Теплоемкость пара", "кДж/(кг·К)", "ккал/(кг·°С)"},
    {17, "CheckBox18", "Изохорная теплоемкость пара", "кДж/(кг·К)", "ккал/(кг·°С)"},
    {18, "CheckTension", "Поверхностное натяжение", "Н/м", "кгс/м"},
};

TEST_F(OutputSelectionTest, EachAdditionalBoxGivesItsRowInBothUnitSystems) {
  Start();
  Type("0,1");
  for (const AdditionalRow& row : kAdditionalRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(form->Panel1->BoundChecks()[row.position]->objectName(), row.box);
    Choose({1, row.position});
    ASSERT_EQ(NamesShown(), QStringList({"Температура", row.name}));
    const QStringList si = TableRows()[1];
    EXPECT_EQ(si[2], row.siUnit);
    EXPECT_FALSE(si[1].isEmpty());
    form->TehUnitItem->trigger();
    EXPECT_EQ(TableRows()[1][2], row.technicalUnit);
    EXPECT_NE(TableRows()[1][1], si[1]);
    form->SIUnitItem->trigger();
  }
}

TEST_F(OutputSelectionTest, CancelDropsTheAdditionalTicksAndAllPropertiesKeepsThem) {
  Start();
  Choose({1, 13});
  form->ChocePropItem->trigger();
  form->Panel1->CheckTension->setChecked(true);
  QTest::mouseClick(form->Panel1->BtnCancel, Qt::LeftButton);
  EXPECT_FALSE(AdditionalPropertyList->back().Object->Show) << "ticks dropped";

  form->OllPropItem->trigger();
  EXPECT_EQ(NamesShown().size(), 9) << "the eight basic rows and the viscosity of water";
  EXPECT_EQ(NamesShown().back(), "Вязкость воды");
  for (const PropertyEntry& entry : *AdditionalPropertyList) {
    EXPECT_EQ(entry.Object->Show, entry.Name == "Вязкость воды") << entry.Name;
  }
}

TEST_F(OutputSelectionTest, TickingTheKnownPropertyShowsNothingUntilAnotherIsKnown) {
  Start();
  Choose({0, 1});
  EXPECT_EQ(NamesShown(), QStringList({"Температура"}));
  Pick(form->BoxName, "Энтальпия воды");
  EXPECT_EQ(NamesShown(), QStringList({"Давление", "Температура"}));
}

TEST_F(OutputSelectionTest, AfterThePanelTheTabKeyNoLongerStopsAtTheButton) {
  Start();
  form->ChocePropItem->trigger();
  QTest::mouseClick(form->Panel1->BtnCancel, Qt::LeftButton);
  form->ValueBox->setFocus();
  QTest::keyClick(form->ValueBox, Qt::Key_Tab);
  EXPECT_NE(FocusInWindow(), static_cast<QObject*>(form->BtnCount));
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  EXPECT_EQ(form->StringGrid1->CellText(0, 1), "453,04000") << "still the default button";
}

}  // namespace
}  // namespace mirelt
