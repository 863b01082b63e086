#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QScrollBar>

#include "app/extrapolation_look.h"
#include "app/output_panel.h"
#include "main_form_fixture.h"

namespace mirelt {
namespace {

using ResultsStateTest = MainFormTest;

QStringList CopiedLines(TMainForm& form) {
  form.CopyTableItem->trigger();
  return QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
}

// What the user does after computing at 1 МПа, before copying the table.
struct AfterwardsCase {
  const char* what;
  const char* typed;  // into the value box
  bool enter;         // then Enter
  const char* unit;   // then picked, when given
};

void PrintTo(const AfterwardsCase& c, std::ostream* out) { *out << c.what; }

class CopyTableTest : public ResultsStateTest,
                      public ::testing::WithParamInterface<AfterwardsCase> {};

TEST_P(CopyTableTest, DescribesTheStateTheRowsWereComputedFor) {
  Start();
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  const QStringList computed = CopiedLines(*form);
  ASSERT_EQ(computed.value(0), "Давление\t1\tМПа");
  ASSERT_EQ(computed.value(1), "Температура\t453,04000\tК");

  const AfterwardsCase& c = GetParam();
  Answering([&] {
    if (*c.typed) Type(QString::fromUtf8(c.typed));
    if (c.enter) QTest::keyClick(form->ValueBox, Qt::Key_Return);
    if (c.unit) Pick(form->BoxIndex, QString::fromUtf8(c.unit));
  });
  EXPECT_EQ(CopiedLines(*form), computed);
}

INSTANTIATE_TEST_SUITE_P(
    Afterwards, CopyTableTest,
    ::testing::Values(AfterwardsCase{"typed 2 without computing", "2", false, nullptr},
                      AfterwardsCase{"typed 30, refused", "30", true, nullptr},
                      AfterwardsCase{"typed 1.5, refused", "1.5", true, nullptr},
                      AfterwardsCase{"the unit changed, the value converted, not computed", "",
                                     false, "атм."}),
    [](const ::testing::TestParamInfo<AfterwardsCase>& info) {
      return "Case" + std::to_string(info.index);
    });

TEST_F(ResultsStateTest, CopyBeforeAnyCalculationHasNoKnownValue) {
  Start();
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  Pick(form->BoxName, "Температура");  // the rows lose their values
  Type("100");
  const QStringList lines = CopiedLines(*form);
  EXPECT_EQ(lines.value(0), "Температура\t\tК");
  EXPECT_EQ(lines.value(1), "Давление\t\t");
}

class ScrollTest : public ResultsStateTest {
 protected:
  // All nineteen properties: more rows than the table shows.
  void ShowAll() {
    form->ChocePropItem->trigger();
    for (QCheckBox* check : form->Panel1->BoundChecks()) check->setChecked(true);
    QTest::mouseClick(form->Panel1->BtnOk, Qt::LeftButton);
  }

  void Compute(const QString& value) {
    Type(value);
    QTest::keyClick(form->ValueBox, Qt::Key_Return);
    QApplication::processEvents();  // the scroll bar takes the new rows
  }

  QScrollBar* Scroll() const { return form->StringGrid1->verticalScrollBar(); }
};

TEST_F(ScrollTest, SameRowsKeepTheScrollPositionAndTheSelectedCell) {
  Start();
  ShowAll();
  Compute("1");
  ASSERT_GT(Scroll()->maximum(), 0) << "the rows must not fit";
  form->StringGrid1->setCurrentCell(15, 1);
  Scroll()->setValue(Scroll()->maximum());
  Compute("2");
  EXPECT_EQ(Scroll()->value(), Scroll()->maximum());
  EXPECT_EQ(form->StringGrid1->currentRow(), 15);
  EXPECT_EQ(form->StringGrid1->currentColumn(), 1);
  EXPECT_FALSE(form->StringGrid1->CellText(15, 1).isEmpty());
}

TEST_F(ScrollTest, OtherRowsStartAtTheTop) {
  Start();
  ShowAll();
  Compute("1");
  Scroll()->setValue(Scroll()->maximum());
  Pick(form->BoxName, "Температура");
  Compute("400");
  EXPECT_EQ(Scroll()->value(), 0);
}

// Above 623.15 K the values of regions 1 and 2 are extrapolations: shown apart, with a note;
// the saturation line's own values are not.
TEST_F(ResultsStateTest, ExtrapolatedValuesAreSetApartAndKeepTheirText) {
  Start();
  for (const auto& [value, extrapolated] : {std::pair{"22", true}, std::pair{"16", false}}) {
    SCOPED_TRACE(value);
    Type(value);
    QTest::keyClick(form->ValueBox, Qt::Key_Return);
    for (int row = 0; row < form->StringGrid1->rowCount(); ++row) {
      const QTableWidgetItem* cell = form->StringGrid1->item(row, 1);
      if (!cell) continue;
      const bool ofTheLine = cell->row() == 0;  // the temperature, from region 4
      const bool marked = extrapolated && !ofTheLine;
      EXPECT_EQ(cell->foreground().color() == ExtrapolatedColour(), marked) << row;
      EXPECT_EQ(cell->toolTip() == ExtrapolatedNote(), marked) << row;
    }
  }
}

}  // namespace
}  // namespace mirelt
