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
  EXPECT_EQ(ticks, std::vector<bool>({true, true, true, false, true, true, true, true, false}));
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
