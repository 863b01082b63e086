#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>

#include "app/application_hints.h"
#include "main_form_fixture.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

const QStringList kNamesWithoutPressure = {
    "Температура",   "Энтальпия воды",      "Энтальпия пара",      "Энтропия воды",
    "Энтропия пара", "Удельный объем воды", "Удельный объем пара", "Теплота парообразования"};

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

using StartUpTest = MainFormTest;

TEST_F(StartUpTest, WithoutSettingsFileEverythingTakesItsDefault) {
  Start();
  EXPECT_EQ(form->windowTitle(), "Насыщение");
  EXPECT_EQ(form->centralWidget()->size(), QSize(442, 304));
  EXPECT_EQ(Items(form->BoxName).size(), 9);
  EXPECT_EQ(form->BoxName->currentText(), "Давление");
  EXPECT_EQ(Items(form->BoxIndex), QStringList({"МПа", "атм.", "Па", "Бар"}));
  EXPECT_EQ(form->BoxIndex->currentIndex(), 0);
  EXPECT_EQ((*PropertyList)[0].Object->InUnit, "МПа");
  EXPECT_TRUE(form->SoundItem->isChecked());
  EXPECT_TRUE(SoundOn);
  EXPECT_TRUE(form->HintItem->isChecked());
  EXPECT_TRUE(ShowHint());
  EXPECT_TRUE(form->OllPropItem->isChecked());
  EXPECT_TRUE(form->SIUnitItem->isChecked());
  EXPECT_EQ(UnitSystem, 0);
  EXPECT_EQ(qApp->property("helpFile").toString(), "");
  // Eight names: the table grows from seven rows to eight as they are written.
  ASSERT_EQ(form->StringGrid1->rowCount(), 8);
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(form->StringGrid1->CellText(row, 0), kNamesWithoutPressure[row]);
    EXPECT_EQ(form->StringGrid1->CellText(row, 1), "");
    EXPECT_EQ(form->StringGrid1->CellText(row, 2), "");
  }
  EXPECT_EQ(form->ValueBox->text(), "");
  EXPECT_EQ(FocusInWindow(), form->ValueBox);
  EXPECT_EQ(form->ValueBox->toolTip(), "(0,000623 - 22,129)");
  for (const PropertyEntry& entry : *PropertyList) {
    EXPECT_EQ(entry.Object->OutUnit, entry.Object->GetUnit(1));
    EXPECT_TRUE(entry.Object->Show);
  }
}

TEST_F(StartUpTest, SettingsFileIsApplied) {
  WriteSettings("[Configuration]\nHelpFile=Other.hlp\nSound=0\nHints=0\nProperties=0\nUnits=1\n");
  Start();
  EXPECT_EQ(qApp->property("helpFile").toString(), "Other.hlp");
  EXPECT_FALSE(form->SoundItem->isChecked());
  EXPECT_FALSE(SoundOn);
  EXPECT_FALSE(form->HintItem->isChecked());
  EXPECT_FALSE(ShowHint());
  EXPECT_TRUE(form->ChocePropItem->isChecked());
  EXPECT_FALSE(form->OllPropItem->isChecked());
  EXPECT_TRUE(form->TehUnitItem->isChecked());
  EXPECT_EQ(UnitSystem, 1);
  EXPECT_EQ((*PropertyList)[0].Object->OutUnit, "атм.");
  EXPECT_EQ((*PropertyList)[1].Object->OutUnit, "°С");
  // The unit list offers the pressure units, whatever the settings.
  EXPECT_EQ(Items(form->BoxIndex), QStringList({"МПа", "атм.", "Па", "Бар"}));
}

struct ShownAtStart {
  const char* properties;
  QStringList names;
};

TEST_F(StartUpTest, ResultNamesFollowTheShowFlags) {
  const ShownAtStart cases[] = {
      {"Pressure=0\nTemperature=0\nEntpBW=0\nEntpSS=0\nEntrpBW=0\nEntrpSS=0\nVolumeBW=0\n"
       "VolumeSS=0\nHeatSat=0\n",
       {}},
      // The known pressure has no row anyway.
      {"Pressure=0\n", kNamesWithoutPressure},
      {"EntpSS=0\nHeatSat=0\n",
       {"Температура", "Энтальпия воды", "Энтропия воды", "Энтропия пара", "Удельный объем воды",
        "Удельный объем пара"}},
      // The additional properties after the basic ones, in their own order.
      {"Temperature=0\nEntpBW=0\nEntpSS=0\nEntrpBW=0\nEntrpSS=0\nVolumeBW=0\nVolumeSS=0\n"
       "HeatSat=0\nTension=1\nViscBW=1\nCondSS=1\n",
       {"Теплопроводность пара", "Вязкость воды", "Поверхностное натяжение"}},
  };
  for (const ShownAtStart& shown : cases) {
    SCOPED_TRACE(shown.properties);
    WriteSettings(QByteArray("[Properties]\n") + shown.properties);
    Start();
    ASSERT_EQ(form->StringGrid1->rowCount(), std::max<int>(7, shown.names.size()));
    for (int row = 0; row < form->StringGrid1->rowCount(); ++row) {
      EXPECT_EQ(form->StringGrid1->CellText(row, 0),
                row < shown.names.size() ? shown.names[row] : QString());
    }
    form.reset();
  }
}

// Only the file in the settings directory counts.
TEST_F(StartUpTest, SettingsBesideTheProgramOrInTheCurrentDirectoryAreIgnored) {
  QTemporaryDir current;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  const QByteArray quiet = "[Configuration]\nSound=0\n";
  QFile inCurrent(current.filePath(QStringLiteral("Mirelt.ini")));
  ASSERT_TRUE(inCurrent.open(QIODevice::WriteOnly));
  inCurrent.write(quiet);
  inCurrent.close();
  QFile besideProgram(QDir(QCoreApplication::applicationDirPath()).filePath("Mirelt.ini"));
  ASSERT_TRUE(besideProgram.open(QIODevice::WriteOnly));
  besideProgram.write(quiet);
  besideProgram.close();

  Start();
  besideProgram.remove();
  QDir::setCurrent(previous);
  EXPECT_TRUE(form->SoundItem->isChecked());
  EXPECT_TRUE(SoundOn);
}

TEST_F(StartUpTest, MenuBarHoldsEveryItemInOrder) {
  Start();
  QStringList captions;
  for (const QAction* top : form->menuBar()->actions()) {
    captions << top->text();
    for (const QAction* item : top->menu()->actions()) {
      captions << (item->isSeparator() ? "-" : item->text());
      if (item->menu()) {
        for (const QAction* sub : item->menu()->actions()) {
          captions << "  " + (sub->isSeparator() ? QString("-") : sub->text());
        }
      }
    }
  }
  EXPECT_EQ(captions, QStringList({"&Файл",
                                   "Копировать",
                                   "Копировать таблицу",
                                   "Вставить",
                                   "-",
                                   "Выход",
                                   "&Свойства",
                                   "Вывод",
                                   "  Все свойства",
                                   "  Выборочно...",
                                   "Система единиц",
                                   "  Интернациональная",
                                   "  Техническая",
                                   "С&ервис",
                                   "Калькулятор",
                                   "Контрольные значения",
                                   "Таблица насыщения...",
                                   "Влажный пар...",
                                   "Диаграмма T–s",
                                   "Вода и &перегретый пар...",
                                   "-",
                                   "Настройка",
                                   "  Звук",
                                   "  Подсказка",
                                   "  -",
                                   "  Сохранить",
                                   "&?",
                                   "О программе..."}));
  EXPECT_EQ(form->CopyItem->shortcut().toString(), "Ctrl+Ins");
  EXPECT_EQ(form->CopyTableItem->shortcut().toString(), "Ctrl+Shift+C");
  EXPECT_EQ(form->PasteItem->shortcut().toString(), "Shift+Ins");
  EXPECT_EQ(form->ExitItem->shortcut().toString(), "Alt+X");
  EXPECT_EQ(form->CallCalcItem->shortcut().toString(), "Ctrl+C");
  EXPECT_TRUE(form->OllPropItem->actionGroup()->isExclusive());
  EXPECT_TRUE(form->SIUnitItem->actionGroup()->isExclusive());
}

// The hint switch lets the value box's tooltip through or swallows it.
TEST_F(StartUpTest, ValueBoxTooltipShowsOnlyWhileHintsAreOn) {
  Start();
  const auto tooltipAfterHover = [&] {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), form->ValueBox->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->ValueBox, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tooltipAfterHover(), "(0,000623 - 22,129)");
  SetShowHint(false);
  EXPECT_EQ(tooltipAfterHover(), "");
  EXPECT_TRUE(form->BoxName->toolTip().isEmpty()) << "the lists keep their hints to themselves";
  EXPECT_TRUE(form->BtnCount->toolTip().isEmpty());
}

TEST_F(StartUpTest, OnlyTheValueBoxAndTheButtonTakeTheTabKey) {
  Start();
  EXPECT_EQ(form->ValueBox->nextInFocusChain(), static_cast<QObject*>(form->BtnCount));
  for (QWidget* control :
       std::initializer_list<QWidget*>{form->BoxName, form->BoxIndex, form->StringGrid1}) {
    EXPECT_FALSE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
  }
  QTest::keyClick(form->ValueBox, Qt::Key_Tab);
  EXPECT_EQ(FocusInWindow(), static_cast<QObject*>(form->BtnCount));
  QTest::keyClick(form->BtnCount, Qt::Key_Tab);
  EXPECT_EQ(FocusInWindow(), form->ValueBox);
}

}  // namespace
}  // namespace mirelt
