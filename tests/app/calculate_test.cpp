#include <QPushButton>

#include "calculation/calculation.h"
#include "main_form_fixture.h"
#include "support/rows_at_one_megapascal.h"

namespace mirelt {
namespace {

using CalculateTest = MainFormTest;

std::vector<QStringList> RowsAtOneMegapascal() {
  std::vector<QStringList> rows;
  for (const ExpectedRow& row : kRowsAtOneMegapascal) {
    rows.push_back({QString::fromUtf8(row.name), QString::fromUtf8(row.valueText),
                    QString::fromUtf8(row.unit)});
  }
  return rows;
}

TEST_F(CalculateTest, EnterInTheValueBoxComputesEveryOtherProperty) {
  Start();
  Type("1");
  const auto errors = Answering([&] { QTest::keyClick(form->ValueBox, Qt::Key_Return); });
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(TableRows(), RowsAtOneMegapascal());
  EXPECT_EQ(FocusInWindow(), form->ValueBox);
  EXPECT_EQ(form->ValueBox->selectedText(), "1") << "ready to be typed over";
}

TEST_F(CalculateTest, ButtonComputesFromAKnownEnthalpy) {
  Start();
  Pick(form->BoxName, "Энтальпия воды");
  Type("762,683");
  QTest::mouseClick(form->BtnCount, Qt::LeftButton);
  const std::vector<QStringList> rows = TableRows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0][0], "Давление");
  EXPECT_EQ(rows[0][2], "МПа");
  EXPECT_TRUE(rows[0][1].startsWith("0,99999") || rows[0][1].startsWith("1,00000"))
      << rows[0][1].toStdString();
  EXPECT_EQ(rows[1], QStringList({"Температура", "453,04000", "К"}));
  EXPECT_EQ(rows[2], QStringList({"Энтальпия пара", "2777,120", "кДж/кг"}));
  EXPECT_EQ(FocusInWindow(), form->ValueBox);
  EXPECT_EQ(form->ValueBox->selectedText(), "762,683");
}

TEST_F(CalculateTest, TheTableGrowsPastSevenRowsAndShrinksBackKeepingTheSelectedCell) {
  Start();
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  ASSERT_EQ(form->StringGrid1->rowCount(), 8);
  EXPECT_EQ(form->StringGrid1->currentRow(), 0);
  form->StringGrid1->setCurrentCell(7, 1);
  form->StringGrid1->Empty();
  EXPECT_EQ(form->StringGrid1->rowCount(), 7);
  EXPECT_EQ(form->StringGrid1->CellText(0, 0), "");
  EXPECT_EQ(form->StringGrid1->currentRow(), 6);
  EXPECT_EQ(form->StringGrid1->currentColumn(), 1);
  EXPECT_EQ(form->StringGrid1->selectionModel()->selectedIndexes().size(), 1);
}

struct BadInput {
  const char* text;
  std::string_view message;
  bool selected;  // the whole text selected afterwards
};

const BadInput kBadInputs[] = {
    {"", kNoValueMessage, false},      {"   ", kNotANumberMessage, true},
    {"abc", kNotANumberMessage, true}, {"1.5", kNotANumberMessage, true},
    {"30", kOutOfRangeMessage, true},  {"1e400", kOutOfRangeMessage, true},
};

TEST_F(CalculateTest, EachBadInputIsReportedOnceWithTheBeepAndTheTableStays) {
  Start();
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  const std::vector<QStringList> before = TableRows();
  for (const BadInput& bad : kBadInputs) {
    SCOPED_TRACE(bad.text);
    Type(QString::fromUtf8(bad.text));
    beeps = 0;
    const auto messages = Answering([&] { form->BtnCount->click(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString::fromUtf8(bad.message.data(), bad.message.size()));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(beepBeforeShow);
    EXPECT_EQ(TableRows(), before);
    EXPECT_EQ(FocusInWindow(), form->ValueBox);
    EXPECT_EQ(form->ValueBox->selectedText(), bad.selected ? QString::fromUtf8(bad.text) : "");
    EXPECT_EQ(form->findChild<TErrorBox*>(), nullptr) << "the window is freed";
  }
}

TEST_F(CalculateTest, NoBeepWithSoundOff) {
  WriteSettings("[Configuration]\nSound=0\n");
  Start();
  const auto messages = Answering([&] { form->BtnCount->click(); });
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(beeps, 0);
}

TEST_F(CalculateTest, ErrorWindowLooksAsDesigned) {
  Start();
  Answering([&] {
    ModalAnswer look([](QDialog& dialog) {
      auto& box = dynamic_cast<TErrorBox&>(dialog);
      EXPECT_EQ(box.windowTitle(), "Ошибка");
      EXPECT_EQ(box.size(), QSize(386, 85));
      EXPECT_EQ(box.Button1->text(), "OK");
      EXPECT_EQ(box.Button1->geometry(), QRect(296, 56, 80, 25));
      EXPECT_EQ(box.MemoMsg->geometry(), QRect(56, 8, 321, 41));
      EXPECT_TRUE(box.MemoMsg->isReadOnly());
      EXPECT_EQ(box.focusWidget(), box.Button1);
      EXPECT_EQ(box.parentWidget(), box.parent());
    });
    form->BtnCount->click();
  });
}

}  // namespace
}  // namespace mirelt
