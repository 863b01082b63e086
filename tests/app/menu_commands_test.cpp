#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>

#include "app/application_hints.h"
#include "main_form_fixture.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

class MenuCommandsTest : public MainFormTest {
 protected:
  void Compute(const QString& value) {
    Type(value);
    QTest::keyClick(form->ValueBox, Qt::Key_Return);
  }
  static QString Clipboard() { return QApplication::clipboard()->text(); }
  QByteArray SettingsFile() const {
    QFile file(QString::fromStdString(SettingsFilePathForTest()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(MenuCommandsTest, TechnicalUnitsWithAnEmptyBoxOnlyMoveTheMark) {
  Start();
  Compute("1");
  const auto before = TableRows();
  form->ValueBox->clear();
  form->TehUnitItem->trigger();
  EXPECT_TRUE(form->TehUnitItem->isChecked());
  EXPECT_FALSE(form->SIUnitItem->isChecked());
  EXPECT_EQ(UnitSystem, 1);
  EXPECT_EQ(TableRows(), before);
  EXPECT_EQ(FocusInWindow(), form->ValueBox);
  Compute("1");
  EXPECT_EQ(TableRows()[0], QStringList({"Температура", "179,89000", "°С"}));
  EXPECT_EQ(TableRows()[1], QStringList({"Энтальпия воды", "182,197", "ккал/кг"}));
}

TEST_F(MenuCommandsTest, SwitchingUnitsWithAValueRecomputesAtOnce) {
  Start();
  Compute("1");
  form->TehUnitItem->trigger();
  EXPECT_EQ(TableRows()[0], QStringList({"Температура", "179,89000", "°С"}));
  EXPECT_EQ(TableRows()[3], QStringList({"Энтропия воды", "0,5108", "ккал/(кг·°С)"}));
  EXPECT_EQ(TableRows()[5][2], "куб.м/кг");
  form->SIUnitItem->trigger();
  EXPECT_EQ(TableRows()[0], QStringList({"Температура", "453,04000", "К"}));
  // Choosing the marked item again computes again.
  form->ValueBox->setText("10");
  form->SIUnitItem->trigger();
  EXPECT_EQ(TableRows()[0], QStringList({"Температура", "584,15000", "К"}));
}

TEST_F(MenuCommandsTest, SwitchingUnitsWithAnInvalidValueSwitchesThenReports) {
  Start();
  Type("x");
  const auto messages = Answering([&] { form->TehUnitItem->trigger(); });
  EXPECT_EQ(messages, std::vector<QString>({"Введенное выражение не число"}));
  EXPECT_EQ(UnitSystem, 1);
  EXPECT_TRUE(form->TehUnitItem->isChecked());
  EXPECT_EQ((*PropertyList)[0].Object->OutUnit, "атм.");
}

TEST_F(MenuCommandsTest, CopyTakesTheSelectedCell) {
  Start();
  QApplication::clipboard()->setText("old");
  form->CopyItem->trigger();
  EXPECT_EQ(Clipboard(), "Температура") << "row 0, column 0 right after start";
  form->StringGrid1->setCurrentCell(2, 2);
  form->CopyItem->trigger();
  EXPECT_EQ(Clipboard(), "") << "an empty cell gives empty text";
  Compute("1");
  form->StringGrid1->setCurrentCell(1, 1);
  form->CopyItem->trigger();
  EXPECT_EQ(Clipboard(), "762,683");
}

TEST_F(MenuCommandsTest, CopyCutsALongCellAtACharacterBoundary) {
  Start();
  form->StringGrid1->setItem(0, 0, new QTableWidgetItem(QString(2000, QChar(0x0416))));  // Ж
  form->StringGrid1->setCurrentCell(0, 0);
  form->CopyItem->trigger();
  EXPECT_EQ(Clipboard(), QString(1199, QChar(0x0416))) << "2398 of at most 2399 bytes";
}

TEST_F(MenuCommandsTest, MenuShortcutsWinOverTheValueBoxKeys) {
  Start();
  Compute("1");
  form->StringGrid1->setCurrentCell(1, 0);
  form->ValueBox->setFocus();
  form->ValueBox->selectAll();
  QTest::keyClick(form->ValueBox, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "Энтальпия воды") << "Ctrl+Ins copies the cell, not the box";
  QApplication::clipboard()->setText("0,5");
  form->ValueBox->setCursorPosition(0);
  QTest::keyClick(form->ValueBox, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(form->ValueBox->text(), "0,5") << "Shift+Ins replaces the whole content";
}

TEST_F(MenuCommandsTest, PasteOnlyIntoTheFocusedValueBox) {
  Start();
  Type("12");
  QApplication::clipboard()->setText("3");
  form->StringGrid1->setFocus();
  form->PasteItem->trigger();
  EXPECT_EQ(form->ValueBox->text(), "12");
  form->ValueBox->setFocus();
  QApplication::clipboard()->clear();
  form->PasteItem->trigger();
  EXPECT_EQ(form->ValueBox->text(), "") << "no text on the clipboard";
}

// Ctrl+C in the value box starts the calculator and copies nothing.
TEST_F(MenuCommandsTest, CalculatorStartsFromTheValueBox) {
  QTemporaryDir bin;
  const QString marker = bin.filePath("started");
  QFile script(bin.filePath("xcalc"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QByteArray("#!/bin/sh\nexec /usr/bin/touch '") + marker.toUtf8() + "'\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8());

  Start();
  Type("123");
  form->ValueBox->selectAll();
  QApplication::clipboard()->setText("old");
  QTest::keyClick(form->ValueBox, Qt::Key_C, Qt::ControlModifier);
  qputenv("PATH", path);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }));
  EXPECT_EQ(Clipboard(), "old");
}

TEST_F(MenuCommandsTest, NoCalculatorIsNoError) {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", "/nonexistent");
  Start();
  const auto messages = Answering([&] { form->CallCalcItem->trigger(); });
  qputenv("PATH", path);
  EXPECT_TRUE(messages.empty());
}

TEST_F(MenuCommandsTest, ExitReleasesTheObjectsAndClosesWithoutSaving) {
  Start();
  form->ExitItem->trigger();
  EXPECT_EQ(PropertyList, nullptr);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(SettingsFile().isEmpty());
}

TEST_F(MenuCommandsTest, SwitchesFlipAndSaveWritesEveryKeyInOrder) {
  Start();
  form->SoundItem->trigger();
  EXPECT_FALSE(form->SoundItem->isChecked());
  EXPECT_FALSE(SoundOn);
  form->HintItem->trigger();
  EXPECT_FALSE(ShowHint());
  form->HintItem->trigger();
  EXPECT_TRUE(form->HintItem->isChecked());
  EXPECT_TRUE(ShowHint());
  form->TehUnitItem->trigger();
  (*PropertyList)[3].Object->Show = false;
  (*AdditionalPropertyList)[4].Object->Show = true;
  form->SaveItem->trigger();
  EXPECT_EQ(SettingsFile(),
            "[Configuration]\nHelpFile=Mirelt.hlp\nSound=0\nProperties=1\nUnits=1\nHints=1\n\n"
            "[Properties]\nPressure=1\nTemperature=1\nEntpBW=1\nEntpSS=0\nEntrpBW=1\nEntrpSS=1\n"
            "VolumeBW=1\nVolumeSS=1\nHeatSat=1\nWeightBW=0\nWeightSS=0\nCondBW=0\nCondSS=0\n"
            "ViscBW=1\nViscSS=0\nHeatCapBW=0\nHeatCapPSS=0\nHeatCapVSS=0\nTension=0\n");
}

TEST_F(MenuCommandsTest, RefusedSaveIsShownAndChangesNothing) {
  WriteSettings("[Configuration]\nSound=1\n");
  QFile(QString::fromStdString(SettingsFilePathForTest())).setPermissions(QFile::ReadOwner);
  Start();
  form->SoundItem->trigger();
  const auto texts = SaveMessages();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].toStdString(), "Не удалось записать файл " + SettingsFilePathForTest());
  EXPECT_EQ(SettingsFile(), "[Configuration]\nSound=1\n");
  EXPECT_FALSE(SoundOn) << "the program goes on as it was";
}

}  // namespace
}  // namespace mirelt
