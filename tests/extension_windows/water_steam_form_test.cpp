/*
 * Feeds the same typed input to the water and steam window and to mirelt-cli point and compares
 * the two text for text, refusals included. A Typed value goes two ways: Fill puts it into the
 * window, while PointArguments turns it into a command line whose tab-separated output RowsOfTsv
 * splits into rows like those of the grid. Further tests follow the computed state to the
 * clipboard, the diagram and the isobar table, and the inputs to the settings file and back. A
 * test that needs a particular settings file writes it before Start, so that the window opens with
 * its content.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/extrapolation_look.h"
#include "app/main_form_fixture.h"
#include "app/results_grid.h"
#include "cli/cli_process.h"
#include "extension_windows/diagram_form.h"
#include "extension_windows/isobar_table_form.h"
#include "extension_windows/water_steam_form.h"
#include "state_rows/state_rows.h"

namespace mirelt {
namespace {

using Rows = std::vector<QStringList>;

// What is typed into the window, and the same for mirelt-cli point.
struct Typed {
  // The fields hold raw text, decimal comma and unit names included, which leaves the parsing to
  // the window and to mirelt-cli. Values are written as brace lists, so the order of the fields
  // matters: pressure, its unit, the second quantity, its value, its unit.
  QString pressure;
  QString pressureUnit;
  QString quantity;
  QString value;
  QString unit;
};

// Whatever is neither temperature nor enthalpy is sent as entropy, so the quantity must be spelt
// as the window's list has it. The decimal comma is asked for because both the typed values and
// the expected texts use it.
std::vector<std::string> PointArguments(const Typed& typed, const char* system) {
  const std::string key = typed.quantity == "Температура" ? "T"
                          : typed.quantity == "Энтальпия" ? "h"
                                                          : "s";
  return {"point",
          "p",
          typed.pressure.toStdString(),
          key,
          typed.value.toStdString(),
          "--p-unit",
          typed.pressureUnit.toStdString(),
          "--unit",
          typed.unit.toStdString(),
          "--system",
          system,
          "--decimal-comma",
          "--format",
          "tsv"};
}

Rows RowsOfTsv(const QString& text) {
  Rows rows;
  // Empty lines go, such as the one after the final line break, but empty cells inside a line
  // stay. A row without a unit therefore still has three cells, as it has in the grid.
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) rows.push_back(line.split('\t'));
  return rows;
}

class WaterSteamFormTest : public MainFormTest {
 protected:
  // Keys go to the active window: Enter there must not reach the main window (a window it
  // owns counts as active already while the main window is).
  TWaterSteamForm* Open() {
    auto* window = OpenBeside<TWaterSteamForm>(form->WaterSteamItem);
    if (!window) return nullptr;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    return window;
  }

  static void Fill(TWaterSteamForm* window, const Typed& typed) {
    window->PressureBox->setText(typed.pressure);
    // The quantity comes before its unit, because choosing a quantity changes the units on offer.
    Pick(window->PressureUnitBox, typed.pressureUnit);
    Pick(window->QuantityBox, typed.quantity);
    Pick(window->UnitBox, typed.unit);
    window->ValueBox->setText(typed.value);
  }

  static Typed Inputs(const TWaterSteamForm* window) {
    return {window->PressureBox->text(), window->PressureUnitBox->currentText(),
            window->QuantityBox->currentText(), window->ValueBox->text(),
            window->UnitBox->currentText()};
  }

  // The rows that have a name: those of the state.
  static Rows Shown(const TWaterSteamForm* window) {
    // Before the first count this list is empty. Afterwards its length depends on the state: 16
    // rows for live steam, 9 for wet steam.
    Rows rows;
    for (const QStringList& row : GridRows(window->ResultsGrid)) {
      if (!row[0].isEmpty()) rows.push_back(row);
    }
    return rows;
  }

  static QString Cli(const Typed& typed, const char* system) {
    const ProcessResult result = RunCli(PointArguments(typed, system));
    EXPECT_EQ(result.status, 0) << result.err;
    return QString::fromStdString(result.out);
  }

  // The first line of what mirelt-cli says of a refused pair, without its "mirelt-cli: ".
  static QString CliRefusal(const Typed& typed) {
    // The unit system may be fixed here, since a refusal names the range in the unit that was
    // typed.
    const ProcessResult result = RunCli(PointArguments(typed, "si"));
    EXPECT_EQ(result.status, 1) << result.out;
    return QString::fromStdString(result.err).section('\n', 0, 0).remove("mirelt-cli: ");
  }

  // Each text in its column with the margins of a cell: nothing is cut off.
  static void ExpectEveryCellFits(const TWaterSteamForm* window) {
    const TResultsGrid* grid = window->ResultsGrid;
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int column = 0; column < 3; ++column) {
        const QString text = grid->CellText(row, column);
        // The text with a margin on both sides must fit with two pixels to spare.
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(text) + 2 * margin,
                  grid->columnWidth(column) - 2)
            << text.toStdString();
      }
    }
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << "every row in sight";
  }

  static QString Clipboard() { return QApplication::clipboard()->text(); }
};

// At 560 °С this is 833,15 K, superheated. It has to be defined before kKnownPairs, which copies
// it: globals in one file are initialised in the order they are written.
const Typed kLiveSteam{"13", "МПа", "Температура", "560", "°С"};

// The known pairs of a power plant's water and steam, and of each region and unit.
const std::pair<const char*, Typed> kKnownPairs[] = {
    {"live steam", kLiveSteam},
    {"exhaust of its expansion, wet", {"0,005", "МПа", "Энтропия", "6,6403", "кДж/(кг·К)"}},
    {"supercritical", {"25", "МПа", "Температура", "650", "К"}},
    {"water", {"3", "МПа", "Температура", "300", "К"}},
    {"water from h, in atmospheres", {"10", "атм.", "Энтальпия", "700", "кДж/кг"}},
    {"steam from technical h", {"5", "Бар", "Энтальпия", "700", "ккал/кг"}},
    {"steam from technical s", {"100", "Бар", "Энтропия", "1,5", "ккал/(кг·°С)"}},
    {"region 5, in pascals", {"500000", "Па", "Температура", "1300", "К"}},
};

TEST_F(WaterSteamFormTest, RowsAreThoseOfPointTextForTextInBothUnitSystems) {
  Start();
  TWaterSteamForm* window = Open();
  ASSERT_TRUE(window);
  for (const auto& [name, typed] : kKnownPairs) {
    SCOPED_TRACE(name);
    // The previous pair left the technical system chosen, so SI is set again before the comparison
    // with the "si" output.
    form->SIUnitItem->trigger();
    Fill(window, typed);
    window->BtnCount->click();
    EXPECT_EQ(Shown(window), RowsOfTsv(Cli(typed, "si")));
    ExpectEveryCellFits(window);
    form->TehUnitItem->trigger();
    // The technical rows are compared twice: right after the menu switch, when the shown state is
    // merely redrawn, and again after a new count. Both must give the same text.
    const QString technical = Cli(typed, "tech");
    EXPECT_EQ(Shown(window), RowsOfTsv(technical)) << "redrawn in the menu's unit system";
    ExpectEveryCellFits(window);
    window->BtnCount->click();
    EXPECT_EQ(Shown(window), RowsOfTsv(technical));
    window->BtnCopy->click();
    // The raw output is compared here, not split rows, so tabs, line breaks and the end of the
    // last line have to agree too.
    EXPECT_EQ(Clipboard(), technical) << "all rows while none is selected";
  }
  form->SIUnitItem->trigger();
}

// Live steam read off, then its entropy at the condenser's pressure: the end of an ideal
// expansion, wet.
TEST_F(WaterSteamFormTest, LiveSteamThenItsExpansionToTheCondensersPressure) {
  Start();
  TWaterSteamForm* window = Open();
  Fill(window, kLiveSteam);
  QTest::keyClick(window->ValueBox, Qt::Key_Return);
  const Rows live = Shown(window);
  ASSERT_EQ(live.size(), 16u);
  EXPECT_EQ(live[0], QStringList({"Состояние", "перегретый пар", ""}));
  EXPECT_EQ(live[3], QStringList({"Энтальпия", "3497,527", "кДж/кг"}));
  EXPECT_EQ(live[4], QStringList({"Энтропия", "6,6403", "кДж/(кг·К)"}));

  Pick(window->QuantityBox, "Энтропия");
  // The entropy goes back in as the text the window showed, "6,6403", so its own output must be
  // readable as input.
  window->ValueBox->setText(live[4][1]);
  window->PressureBox->setText("0,005");
  // Return was pressed in the value box before and in the pressure box now; either field has to
  // start the count.
  QTest::keyClick(window->PressureBox, Qt::Key_Return);
  const Rows wet = Shown(window);
  QStringList names;
  for (const QStringList& row : wet) names << row[0];
  EXPECT_EQ(names,
            QStringList({"Состояние", "Давление", "Температура", "Степень сухости", "Энтальпия",
                         "Энтропия", "Удельный объем", "Плотность", "Внутренняя энергия"}))
      << "wet steam has no heat capacities, speed of sound or transport properties";
  EXPECT_EQ(wet[0][1], "влажный пар");
  // The shown text has a decimal comma, so it is read by the default locale. Text that could not
  // be read would come back as 0 and fail the check.
  EXPECT_NEAR(QLocale().toDouble(wet[3][1]), 0.775, 0.005) << "x ≈ 0,77…0,78";
}

TEST_F(WaterSteamFormTest, RefusalsGoToTheErrorWindowAndLeaveTheRows) {
  Start();
  TWaterSteamForm* window = Open();
  Fill(window, kLiveSteam);
  window->BtnCount->click();
  // The whole grid is kept, blank rows included, so a refusal that cleared or shortened it would
  // show.
  const Rows before = GridRows(window->ResultsGrid);
  // A text gives the exact message expected; a null pointer means that the message is taken from
  // mirelt-cli for the same input. The value 13.5 is refused as no number because the decimal sign
  // here is the comma.
  const std::pair<Typed, const char*> refused[] = {
      {{"", "МПа", "Температура", "560", "°С"}, "Не задано значение входной величины"},
      {{"13", "МПа", "Энтальпия", "", "кДж/кг"}, "Не задано значение входной величины"},
      {{"13", "МПа", "Температура", "abc", "°С"}, "Введенное выражение не число"},
      {{"13.5", "МПа", "Температура", "560", "°С"}, "Введенное выражение не число"},
      // Out of range: the range in the unit typed, as mirelt-cli gives it.
      {{"200", "МПа", "Температура", "560", "°С"}, nullptr},
      {{"2000", "атм.", "Температура", "560", "°С"}, nullptr},
      {{"80", "МПа", "Температура", "900", "°С"}, nullptr},
      {{"1", "МПа", "Энтальпия", "8000", "кДж/кг"}, nullptr},
      {{"1", "МПа", "Энтропия", "5", "ккал/(кг·°С)"}, nullptr},
      {{"0", "Па", "Температура", "300", "К"}, nullptr},
  };
  for (const auto& [typed, message] : refused) {
    const QString expected = message ? QString(message) : CliRefusal(typed);
    SCOPED_TRACE(expected.toStdString());
    Fill(window, typed);
    beeps = 0;
    const auto messages = Answering([&] { window->BtnCount->click(); });
    EXPECT_EQ(messages, std::vector<QString>{expected});
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(GridRows(window->ResultsGrid), before);
  }
}

TEST_F(WaterSteamFormTest, CopiesTheSelectedRowsOrAll) {
  Start();
  TWaterSteamForm* window = Open();
  Fill(window, kLiveSteam);
  window->BtnCount->click();
  const QString all = Cli(kLiveSteam, "si");
  const QStringList lines = all.split('\n');
  // The output has no header, so line numbers and grid rows agree: 0 is the state, 3 the enthalpy,
  // 5 the specific volume. The line breaks lost in the split are put back.
  const QString hAndV = lines[3] + '\n' + lines[5] + '\n';
  QItemSelectionModel* selection = window->ResultsGrid->selectionModel();
  const auto selectHAndV = [&] {
    selection->clearSelection();
    for (const int row : {3, 5}) {
      // An index names a single cell; the Rows flag widens it to the full row. Select adds to what
      // is there, which is how two separate rows end up chosen.
      selection->select(window->ResultsGrid->model()->index(row, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  };
  window->ResultsGrid->setFocus();
  for (const auto& [name, copy] :
       std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"Копировать", [&] { window->BtnCopy->click(); }},
           {"Ctrl+C",
            [&] { QTest::keyClick(window->ResultsGrid, Qt::Key_C, Qt::ControlModifier); }},
           {"Ctrl+Ins",
            [&] { QTest::keyClick(window->ResultsGrid, Qt::Key_Insert, Qt::ControlModifier); }}}) {
    SCOPED_TRACE(name);
    selectHAndV();
    // A known old text makes a copy that did nothing visible, since it would still be on the
    // clipboard.
    QApplication::clipboard()->setText("old");
    copy();
    EXPECT_EQ(Clipboard(), hAndV);
    // With no row selected the same action must take the whole state.
    selection->clearSelection();
    copy();
    EXPECT_EQ(Clipboard(), all);
  }
}

TEST_F(WaterSteamFormTest, TransportAbove1173KelvinIsSetApart) {
  Start();
  TWaterSteamForm* window = Open();
  // One temperature lies above 1173,15 K and one below, at the same pressure; in the second pass
  // no cell may be marked.
  for (const auto& [temperature, extrapolated] : {std::pair{"1300", true}, {"1100", false}}) {
    SCOPED_TRACE(temperature);
    Fill(window, {"1", "МПа", "Температура", temperature, "К"});
    window->BtnCount->click();
    const auto keys = StateRowKeys();
    for (int row = 0; row < window->ResultsGrid->rowCount(); ++row) {
      const QTableWidgetItem* value = window->ResultsGrid->item(row, 1);
      // The list of keys has the dryness at index 3, after the first three rows, and a
      // single-phase state has no such row. Grid row 2 is therefore keys[2], while row 3, the
      // enthalpy, is keys[4].
      const std::string_view key = keys[row < 3 ? row : row + 1];  // no x in a single phase
      const bool marked = value->foreground().color() == ExtrapolatedColour();
      EXPECT_EQ(marked, extrapolated && RestsOnTransport(key)) << key;
      if (marked) {
        EXPECT_EQ(value->toolTip(),
                  "Выше 1173,15 К вязкость и теплопроводность экстраполированы, точность ниже");
      }
    }
  }
}

TEST_F(WaterSteamFormTest, OpensBesideTheMainWindowAndClosesWithEscape) {
  Start();
  TWaterSteamForm* window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->objectName(), "WaterSteamForm");
  EXPECT_EQ(window->windowTitle(), "Вода и перегретый пар");
  EXPECT_FALSE(window->isModal());
  // Equal minimum and maximum sizes mean that the window cannot be resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->BtnCount->isDefault());
  QStringList quantities;
  for (int i = 0; i < window->QuantityBox->count(); ++i) {
    quantities << window->QuantityBox->itemText(i);
  }
  EXPECT_EQ(quantities, QStringList({"Температура", "Энтальпия", "Энтропия"}));
  Pick(window->QuantityBox, "Энтропия");
  EXPECT_EQ(window->UnitBox->itemText(1), "ккал/(кг·°С)");
  EXPECT_EQ(window->PressureUnitBox->count(), 4);
  EXPECT_EQ(window->PressureBox->maxLength(), 64);

  // The window is moved off its present place so that coming back to a default position could not
  // pass for remembering.
  const QPoint leftAt = window->pos() + QPoint(15, 25);
  window->move(leftAt);
  QTest::keyClick(window->ValueBox, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // The same pointer shows that Escape hid the window and did not destroy it, which is how the
  // place and the chosen quantity are kept.
  EXPECT_EQ(Open(), window);
  EXPECT_EQ(window->pos(), leftAt) << "where it was left";
  EXPECT_EQ(window->QuantityBox->currentText(), "Энтропия");
  window->BtnClose->click();
  EXPECT_FALSE(window->isVisible());
}

// What the isobar table window and the diagram take from it.
TEST_F(WaterSteamFormTest, TellsTheDiagramAndTheTableWindow) {
  Start();
  TWaterSteamForm* window = Open();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  ASSERT_TRUE(diagram);
  Fill(window, kLiveSteam);
  window->BtnCount->click();
  ASSERT_TRUE(diagram->Scene().state);
  // The typed 560 °С reaches the diagram as 560 + 273,15 = 833,15 K, and the pressure in
  // megapascals.
  EXPECT_EQ(diagram->Scene().state->temperature, 833.15);
  EXPECT_EQ(diagram->Scene().state->pressure, 13);

  window->PressureBox->setText("0,005");
  window->PressureUnitBox->setCurrentIndex(window->PressureUnitBox->findText("Бар"));
  // No count is made after the pressure has been changed, so the table window must take the text
  // and unit from the boxes and not from the last computed state.
  window->BtnTable->click();
  const auto tables = ChildrenOf<TIsobarTableForm>();
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_TRUE(tables.front()->isVisible());
  EXPECT_EQ(tables.front()->PressureBox->text(), "0,005") << "the pressure as it stands now";
  EXPECT_EQ(tables.front()->PressureUnitBox->currentText(), "Бар");
}

TEST_F(WaterSteamFormTest, MenuItemFollowsTheToolWindowsWithKeysOfItsOwn) {
  Start();
  const QList<QAction*> items = form->N2->actions();
  EXPECT_EQ(items.indexOf(form->WaterSteamItem), items.indexOf(form->DiagramItem) + 1);
  EXPECT_EQ(form->WaterSteamItem->text(), "Вода и &перегретый пар...");
  // mnemonic turns the letter after the ampersand into a key sequence with Alt. The loop below
  // compares it with the other items' letters, marked or implied, because a shared letter would no
  // longer open this item directly.
  const QKeySequence letter = QKeySequence::mnemonic(form->WaterSteamItem->text());
  EXPECT_FALSE(letter.isEmpty());
  for (const QAction* item : items) {
    if (item == form->WaterSteamItem) continue;
    EXPECT_NE(QKeySequence::mnemonic(item->text()), letter) << item->text().toStdString();
    // An item without a letter of its own is reached by its first one.
    EXPECT_NE(QKeySequence(Qt::ALT | QKeySequence(item->text().left(1).toUpper())[0].key()), letter)
        << item->text().toStdString();
  }

  const QKeySequence shortcut = form->WaterSteamItem->shortcut();
  EXPECT_EQ(shortcut, QKeySequence(Qt::CTRL | Qt::Key_P));
  std::set<QString> taken;
  for (const QAction* action : form->findChildren<QAction*>()) {
    if (!action->isEnabled() || action->shortcut().isEmpty()) continue;
    // insert reports false for a sequence that is already in the set, so two enabled actions with
    // one shortcut fail here. Disabled actions and those without a shortcut were skipped above.
    EXPECT_TRUE(taken.insert(action->shortcut().toString()).second)
        << action->shortcut().toString().toStdString();
  }
  // The keys of the value box itself.
  for (const QKeySequence::StandardKey key :
       {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
        QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteCompleteLine, QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine, QKeySequence::Backspace, QKeySequence::Deselect}) {
    // The bindings of a standard key differ between platforms; the ones checked are those of the
    // platform the test runs on.
    EXPECT_FALSE(QKeySequence::keyBindings(key).contains(shortcut)) << key;
  }
  // The key is sent to the value box itself, since an edit field with the focus may take a
  // combination before the menu sees it.
  QTest::keyClick(form->ValueBox, Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(ChildrenOf<TWaterSteamForm>().size(), 1u) << "opened from the value box";
  EXPECT_TRUE(ChildrenOf<TWaterSteamForm>().front()->isVisible());
}

TEST_F(WaterSteamFormTest, InputsComeBackInTheNextSession) {
  WriteSettings("[Configuration]\nUnits=0\n");
  Start();
  TWaterSteamForm* window = Open();
  const Typed typed{"0,5", "Бар", "Энтальпия", "2800", "ккал/кг"};
  Fill(window, typed);
  // The unit is changed after the value has been typed and before the count. The number is
  // expected to stay 2800 and not be converted, and it is this pair that must come back later.
  Pick(window->UnitBox, "кДж/кг");
  window->BtnCount->click();
  window->BtnClose->click();
  // The first main form has to be gone before Start makes the next, so that the inputs can come
  // back from the file and not from a window still in memory.
  form.reset();
  Start();
  window = Open();
  EXPECT_EQ(Inputs(window).pressure, "0,5");
  EXPECT_EQ(Inputs(window).pressureUnit, "Бар");
  EXPECT_EQ(Inputs(window).quantity, "Энтальпия");
  EXPECT_EQ(Inputs(window).value, "2800");
  EXPECT_EQ(Inputs(window).unit, "кДж/кг");
  QFile file(QString::fromStdString(SettingsFilePathForTest()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("[Configuration]\nUnits=0\n\n[WaterSteam]\n"))
      << "the main window's keys as they were";
}

// Every file written before this window: 1 МПа and 300 °С, superheated steam.
TEST_F(WaterSteamFormTest, FileWithoutItsSectionStartsWithSuperheatedSteam) {
  WriteSettings("[Configuration]\nSound=0\nUnits=0\n\n[Properties]\nHeatSat=0\n");
  Start();
  TWaterSteamForm* window = Open();
  EXPECT_EQ(Inputs(window).pressure, "1");
  EXPECT_EQ(Inputs(window).pressureUnit, "МПа");
  EXPECT_EQ(Inputs(window).quantity, "Температура");
  EXPECT_EQ(Inputs(window).value, "300");
  EXPECT_EQ(Inputs(window).unit, "°С");
  // The boxes are filled at the start, but no state is shown until the button is clicked.
  EXPECT_TRUE(Shown(window).empty());
  window->BtnCount->click();
  ASSERT_FALSE(Shown(window).empty());
  EXPECT_EQ(Shown(window)[0], QStringList({"Состояние", "перегретый пар", ""}));
}

TEST_F(WaterSteamFormTest, InputsThatCannotBeKeptAreReported) {
  WriteSettings("[Configuration]\nUnits=0\n");
  // The file can still be read, so the start goes as usual, and it is the saving of new inputs at
  // the count that meets the refusal.
  std::filesystem::permissions(SettingsFilePathForTest(), std::filesystem::perms::owner_read);
  Start();
  TWaterSteamForm* window = Open();
  Fill(window, kLiveSteam);
  const auto messages = Answering([&] { window->BtnCount->click(); });
  EXPECT_EQ(messages, std::vector<QString>{QString::fromStdString("Не удалось записать файл " +
                                                                  SettingsFilePathForTest())});
  EXPECT_EQ(Shown(window).size(), 16u) << "the state is shown all the same";
}

// Every key is a file replaced on the disk: inputs the file holds already are not written
// again, so a read-only file refuses only new ones.
TEST_F(WaterSteamFormTest, InputsTheFileHoldsAreNotWrittenAgain) {
  const QByteArray old = "[Configuration]\nUnits=0\n";
  WriteSettings(old);
  Start();
  TWaterSteamForm* window = Open();
  // Locked after the window has opened, the file would turn a write into a message. Counting with
  // the untouched defaults must stay silent although the file has no section for them, and its
  // bytes must stay the same.
  std::filesystem::permissions(SettingsFilePathForTest(), std::filesystem::perms::owner_read);
  EXPECT_TRUE(Answering([&] { window->BtnCount->click(); }).empty()) << "the defaults";
  QFile file(QString::fromStdString(SettingsFilePathForTest()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  file.close();

  // Writing is allowed for one count so that the live steam inputs get into the file, then
  // forbidden again.
  std::filesystem::permissions(SettingsFilePathForTest(), std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write);
  Fill(window, kLiveSteam);
  EXPECT_TRUE(Answering([&] { window->BtnCount->click(); }).empty());
  std::filesystem::permissions(SettingsFilePathForTest(), std::filesystem::perms::owner_read);
  EXPECT_TRUE(Answering([&] { window->BtnCount->click(); }).empty()) << "the same inputs again";
  // One changed text is enough to make the inputs differ from those in the file, so this count
  // tries to write and reports the failure once.
  window->ValueBox->setText("570");
  EXPECT_EQ(Answering([&] { window->BtnCount->click(); }).size(), 1u) << "new inputs";
}

}  // namespace
}  // namespace mirelt
