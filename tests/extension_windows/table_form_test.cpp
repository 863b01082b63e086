/*
 * Works the saturation table window as a user would, typing ranges and clicking buttons, and reads
 * the results back from the model, the clipboard and the saved file. Tests of the window call
 * Start, then OpenTable or OpenBuilt, then Fill and the build button. The columns depend on state
 * shared with the main window, the Show flags in PropertyList and the chosen unit system, so tests
 * change these before the build that should follow them. Refused input is caught by Answering, and
 * the rows built earlier are expected to survive it.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "app/extrapolation_look.h"
#include "app/main_form_fixture.h"
#include "extension_windows/table_form.h"
#include "extension_windows/table_model.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

class TableFormTest : public MainFormTest {
 protected:
  TTableForm* OpenTable() {
    TTableForm* table = OpenBeside<TTableForm>(form->TableItem);
    // Keys go to the active window: Enter there must not reach the main window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(table));
    return table;
  }

  static void Fill(TTableForm* table, const QString& name, const QString& unit, const QString& from,
                   const QString& to, const QString& step) {
    // The quantity is picked first, so that the unit is then looked up among those offered for it.
    Pick(table->BoxName, name);
    table->BoxIndex->setCurrentIndex(table->BoxIndex->findText(unit));
    for (const auto& [field, text] : {std::pair{table->FromBox, from}, std::pair{table->ToBox, to},
                                      std::pair{table->StepBox, step}}) {
      // Typed keys are added to what the field holds, so the text of an earlier Fill has to go
      // first. Keys are used in place of setText to pass through the field's own limits as a
      // user's would. An empty text leaves the field empty, which one of the refusal cases needs.
      field->clear();
      QTest::keyClicks(field, text);
    }
  }

  // The window with the table of 1 and 2 MPa built.
  TTableForm* OpenBuilt() {
    // Two rows are the starting point for the refusal tests: they try bad input afterwards and
    // compare the row count with this 2.
    TTableForm* table = OpenTable();
    Fill(table, "Давление", "МПа", "1", "2", "1");
    table->BtnBuild->click();
    EXPECT_EQ(table->Model->rowCount(), 2);
    return table;
  }

  static QStringList Row(const TTableForm* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->Model->columnCount(); ++column) {
      cells << table->Model->index(row, column).data().toString();
    }
    return cells;
  }

  // On screen the name and the unit are separated by a line break, as in "Температура\n°С"; the
  // copied header joins them with a comma instead.
  static QString Header(const TTableForm* table, int column) {
    return table->Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
};

TEST_F(TableFormTest, OpensBesideTheMainWindow) {
  Start();
  TTableForm* table = OpenTable();
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->isVisible());
  EXPECT_FALSE(table->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(table->windowTitle(), "Таблица насыщения");
  EXPECT_EQ(table->BoxName->count(), 9);
  EXPECT_EQ(table->BoxIndex->count(), 4);
  EXPECT_EQ(table->focusWidget(), table->FromBox);
  // There is nothing to copy before the first build; the button is expected to come alive once a
  // table stands.
  EXPECT_FALSE(table->BtnCopy->isEnabled());
  form->TableItem->trigger();
  EXPECT_EQ(ChildrenOf<TTableForm>().size(), 1u) << "one window, shown again";
}

// Tab walks the fields in the order they are read, then the table and the buttons under it.
TEST_F(TableFormTest, TabGoesFromTheFieldsToTheTableAndTheButtons) {
  Start();
  TTableForm* table = OpenTable();
  ASSERT_TRUE(table);
  const std::vector<QWidget*> expected{
      table->BoxName,  table->BoxIndex,  table->FromBox, table->ToBox,   table->StepBox,
      table->BtnBuild, table->TableGrid, table->BtnCopy, table->BtnSave, table->BtnClose};
  std::vector<QWidget*> chain;
  QWidget* widget = table->BoxName;
  // The focus chain is a ring through the window's widgets, including ones that Tab skips, so
  // those are filtered out by their policy. The walk normally ends back at the first box. The
  // bound on the size ends it after eleven entries otherwise, and a chain that long cannot equal
  // the ten expected.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) chain.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != table->BoxName && chain.size() <= expected.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(TableFormTest, BuildsZeroToThreeHundredFiftyCelsius) {
  Start();
  TTableForm* table = OpenTable();
  // From 0 to 350 by 10 there are 36 values, and 0 °С falls below the permitted range. The 35 rows
  // left start at 10 °С, so row 9 holds 100 and row 34 holds 350.
  Fill(table, "Температура", "°С", "0", "350", "10");
  EXPECT_TRUE(table->BtnBuild->isDefault()) << "Enter in a field builds";
  table->BtnBuild->click();
  ASSERT_EQ(table->Model->rowCount(), 35);
  EXPECT_EQ(table->Model->columnCount(), 9);
  EXPECT_EQ(Header(table, 0), "Температура\n°С");
  EXPECT_EQ(Header(table, 1), "Давление\nМПа");
  EXPECT_EQ(Row(table, 9).mid(0, 3), QStringList({"100", "0,10141797800", "419,099"}));
  EXPECT_EQ(Row(table, 34)[0], "350");
  EXPECT_EQ(table->LeftOutLabel->text(), "Пропущено значений вне допустимого диапазона: 1");
  EXPECT_TRUE(table->BtnCopy->isEnabled());

  table->BtnCopy->click();
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 37) << "header, 35 rows, and the end of the last line";
  EXPECT_TRUE(lines[0].startsWith("Температура, °С\tДавление, МПа\tЭнтальпия воды, кДж/кг\t"));
  EXPECT_TRUE(lines[10].startsWith("100\t0,10141797800\t419,099\t"));
}

// At 20 МПа (638.9 K) the values of regions 1 and 2 are extrapolations; the typed pressure
// and the saturation temperature are not, nor is anything at 16 МПа (620.5 K).
TEST_F(TableFormTest, ExtrapolatedCellsAreSetApart) {
  Start();
  TTableForm* table = OpenTable();
  // A step of 4 gives two rows, one on either side of the temperature where extrapolation begins.
  // That lets one table check both the marked and the unmarked cells.
  Fill(table, "Давление", "МПа", "16", "20", "4");
  table->BtnBuild->click();
  ASSERT_EQ(table->Model->rowCount(), 2);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < table->Model->columnCount(); ++column) {
      const QModelIndex cell = table->Model->index(row, column);
      const bool marked = row == 1 && column > 1;
      EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>() == ExtrapolatedColour(), marked)
          << row << " " << column;
      EXPECT_EQ(cell.data(Qt::ToolTipRole).toString() == ExtrapolatedNote(), marked);
    }
  }
}

TEST_F(TableFormTest, FollowsTheMainWindowsUnitsAndShownPropertiesAndLeavesItAlone) {
  Start();
  Pick(form->BoxIndex, "Па");
  Type("101325");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  const auto before = TableRows();
  form->TehUnitItem->trigger();
  // Of the nine properties, 0, 1, 2 and 8 stay shown, which makes the four columns expected below,
  // the last being the heat of vaporization.
  for (int hidden : {3, 4, 5, 6, 7}) (*PropertyList)[hidden].Object->Show = false;

  TTableForm* table = OpenTable();
  Fill(table, "Давление", "МПа", "1", "2", "0,5");
  table->BtnBuild->click();
  ASSERT_EQ(table->Model->columnCount(), 4);
  EXPECT_EQ(Header(table, 1), "Температура\n°С");
  EXPECT_EQ(Header(table, 3), "Теплота парообразования\nккал/кг");

  // The main window still reads its box in pascals, and computes the same numbers.
  EXPECT_EQ((*PropertyList)[0].Object->InUnit, "Па");
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // One million pascals is the 1 МПа of the table's first row, so both windows must now show the
  // same numbers.
  Type("1000000");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  const auto rows = TableRows();
  ASSERT_GE(rows.size(), 3u);
  // The main window's rows leave out the pressure that was typed, while the table has it in column
  // 0. Column 1 of the table is therefore row 0 there, and so on.
  for (int column = 1; column < 4; ++column) {
    EXPECT_EQ(Header(table, column).section('\n', 0, 0), rows[column - 1][0]);
    EXPECT_EQ(Row(table, 0)[column], rows[column - 1][1]);
  }
  // The earlier rows were for 101325 Па in the other unit system; a difference shows that the main
  // window did compute again.
  EXPECT_NE(rows, before);
}

TEST_F(TableFormTest, RefusedInputIsReportedAndTheTableStays) {
  Start();
  TTableForm* table = OpenBuilt();
  // One rule is broken in each case: a missing start, a step that is no number, a zero step, a
  // start above the end, and too many rows. The last range, 0 to 20000 by 1, asks for 20 001
  // values, about twice the limit.
  for (const auto& [from, to, step, message] :
       {std::tuple{"", "2", "1", "Не задано начальное значение"},
        std::tuple{"1", "2", "x", "Шаг не число"},
        std::tuple{"1", "2", "0", "Шаг должен быть больше нуля"},
        std::tuple{"3", "2", "1", "Начальное значение больше конечного"},
        std::tuple{"0", "20000", "1",
                   "В таблице больше 10 000 строк: увеличьте шаг или сузьте диапазон"}}) {
    SCOPED_TRACE(message);
    Fill(table, "Давление", "МПа", from, to, step);
    // The counter adds up over the passes and is cleared after Fill, so what it holds afterwards
    // comes from the refused build alone.
    beeps = 0;
    const auto messages = Answering([&] { table->BtnBuild->click(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(table->Model->rowCount(), 2);
  }
}

TEST_F(TableFormTest, FieldsTakeSixtyFourCharacters) {
  Start();
  TTableForm* table = OpenBuilt();
  for (QLineEdit* field : {table->FromBox, table->ToBox, table->StepBox}) {
    field->clear();
    QTest::keyClicks(field, QString(70, '1'));
    EXPECT_EQ(field->text(), QString(64, '1')) << field->objectName().toStdString();
  }
  // 120 000 characters set from code are cut to 64, which still make no table.
  table->FromBox->setText("0," + QString(119997, '0') + "1");
  table->ToBox->setText("2");
  table->StepBox->setText("1");
  // What remains is "0," and 62 zeros; the final 1 is lost in the cut. The refusal that follows is
  // about the number of digits, not about a zero pressure.
  EXPECT_EQ(table->FromBox->text(), "0," + QString(62, '0'));
  auto messages = Answering([&] { table->BtnBuild->click(); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "В значениях таблицы больше 15 цифр: уменьшите число знаков после запятой");
  // A longer text, were a field to hold one, is refused as such.
  table->FromBox->setMaxLength(32767);
  table->FromBox->setText(QString(65, '1'));
  messages = Answering([&] { table->BtnBuild->click(); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Начальное значение длиннее 64 символов");
  EXPECT_EQ(table->Model->rowCount(), 2);
}

// "CSV для Excel" is the default and starts with the UTF-8 byte-order mark; "CSV" is the text
// of `mirelt-cli table p 1 2 1 --show T --format csv --decimal-comma` byte for byte.
TEST_F(TableFormTest, SavesCsvThroughTheFileDialog) {
  Start();
  TTableForm* table = OpenTable();
  Fill(table, "Давление", "МПа", "0", "2", "1");
  table->BtnBuild->click();
  EXPECT_EQ(table->LeftOutLabel->text(), "Пропущено значений вне допустимого диапазона: 1");
  // Hiding properties 2 to 8 leaves the pressure and the temperature. The flags are lowered after
  // the first build, so a second one is needed to give the table its two columns.
  for (int hidden = 2; hidden < 9; ++hidden) (*PropertyList)[hidden].Object->Show = false;
  table->BtnBuild->click();

  // Fields are quoted and parted by semicolons, since the comma is the decimal sign, and lines end
  // in CR LF. The first data row is 1 МПа because 0 was left out of the table.
  const QByteArray csv =
      "\"Давление, МПа\";\"Температура, К\"\r\n\"1\";\"453,04000\"\r\n\"2\";\"485,53000\"\r\n";
  QTemporaryDir dir;
  // An empty filter stands for leaving the dialog's preselected one alone, which should add the
  // byte-order mark; the second pass picks the plain format by name.
  for (const auto& [filter, expected] :
       {std::pair{QString(), "\xEF\xBB\xBF" + csv}, std::pair{QString("CSV (*.csv)"), csv}}) {
    SCOPED_TRACE(filter.toStdString());
    const QString path = dir.filePath(filter.isEmpty() ? "excel" : "plain");
    // The dialog is modal: answered from the event loop it runs.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->nameFilters(), QStringList({"CSV для Excel (*.csv)", "CSV (*.csv)"}));
      EXPECT_EQ(dialog->selectedNameFilter(), "CSV для Excel (*.csv)");
      if (!filter.isEmpty()) dialog->selectNameFilter(filter);
      dialog->selectFile(path);
      // accept is protected in QFileDialog but public in QDialog. The call through the base is
      // allowed and, being virtual, still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    });
    table->BtnSave->click();
    // The name was given without an extension, so finding the file here also shows that ".csv" was
    // added on the way.
    QFile saved(path + ".csv");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), expected);
  }
}

TEST_F(TableFormTest, FailedSaveIsReportedAndLosesNothing) {
  Start();
  TTableForm* table = OpenTable();
  Fill(table, "Давление", "МПа", "1", "1", "1");
  table->BtnBuild->click();
  QTemporaryDir dir;
  const QString kept = dir.filePath("kept.csv");
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("earlier work");
  file.close();
  // The folder stays writable, so putting a new file in place of this one would still be possible.
  // The test wants the read-only permission respected: a message, and the old content as it was.
  file.setPermissions(QFile::ReadOwner);
  // The second path lies in a folder that does not exist, so there the file cannot even be
  // created.
  for (const QString& path : {kept, dir.filePath("missing/table.csv")}) {
    const auto messages = Answering([&] { table->SaveTo(path); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Не удалось записать файл " + path);
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "earlier work");
}

// Long tables whose widest values lie far down: 0,15…350 °С by 0,035 in technical units, and
// pressures to 22 МПа typed with 13 decimals, whose last 10 000 rows have one digit more than
// the first. Every column fits its widest value and its header, and the user may widen it.
TEST_F(TableFormTest, NoValueIsCutOff) {
  Start();
  form->TehUnitItem->trigger();
  TTableForm* table = OpenTable();
  QTableView* grid = table->TableGrid;
  QHeaderView* header = grid->horizontalHeader();
  // A cell's text is elided when it is wider than the cell less the style's text margins.
  const int margins =
      2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  // The row counts come from the ranges: (350 - 0,15) / 0,035 is 9995,7, so 9995 whole steps and
  // the starting value make 9996 rows. (22 - 0,001) / 0,0022 is 9999,5, which gives 10 000, the
  // most a table may have.
  for (const auto& [name, unit, from, to, step, rows] :
       {std::tuple{"Температура", "°С", "0,15", "350", "0,035", 9996},
        std::tuple{"Давление", "МПа", "0,0010000000000", "22", "0,0022", 10000}}) {
    SCOPED_TRACE(name);
    Fill(table, name, unit, from, to, step);
    table->BtnBuild->click();
    ASSERT_EQ(table->Model->rowCount(), rows);
    for (int column = 0; column < table->Model->columnCount(); ++column) {
      SCOPED_TRACE(column);
      int widest = 0;
      // Every row is measured, because the widest text may stand thousands of rows below the ones
      // in view.
      for (int row = 0; row < rows; ++row) {
        widest = std::max(widest, grid->fontMetrics().horizontalAdvance(
                                      table->Model->index(row, column).data().toString()));
      }
      EXPECT_GE(grid->columnWidth(column), widest + margins);
      EXPECT_GE(grid->columnWidth(column), header->sectionSizeHint(column));
      // In this mode the width can be dragged by the user and set from code, which the resize
      // after the loop tries on column 1.
      EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::Interactive);
    }
  }
  header->resizeSection(1, 400);
  EXPECT_EQ(grid->columnWidth(1), 400);
}

// Ctrl+C and Ctrl+Ins in the table copy the selected block; "Копировать" the whole table.
TEST_F(TableFormTest, CopiesTheSelectedCells) {
  Start();
  for (int hidden = 3; hidden < 9; ++hidden) (*PropertyList)[hidden].Object->Show = false;
  TTableForm* table = OpenTable();
  Fill(table, "Давление", "МПа", "1", "4", "1");
  table->BtnBuild->click();
  QTableView* grid = table->TableGrid;
  QHeaderView* header = grid->horizontalHeader();
  // Keys go to the active window's focus (the table is "active" already while its owner is).
  table->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == table; }));
  grid->setFocus();
  const auto cellCentre = [&](int row, int column) {
    // visualRect answers in the viewport's coordinates, so the clicks below go to the viewport and
    // not to the grid around it.
    return grid->visualRect(table->Model->index(row, column)).center();
  };
  const auto columnCentre = [&](int column) {
    return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  };
  struct Case {
    const char* name;
    std::function<void()> select;
    QString copied;
  };
  const Case cases[] = {
      {"block by Shift and arrows",
       [&] {
         // Starting at row 1, column 1, Shift with Down and Right extends the block to row 2 and
         // column 2: temperature and water enthalpy at 2 and 3 МПа. A partial block is copied
         // without a header.
         QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
         QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
         QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
       },
       "485,53000\t908,622\n507,01000\t1008,371\n"},
      {"cells apart by Ctrl: their rows and columns, the rest empty",
       [&] {
         // Cells (0, 0) and (2, 2) give two rows by two columns with blanks at the crossings that
         // were not selected. Row 1 and column 1, which hold no selected cell, are left out.
         QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
         QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(2, 2));
       },
       "1\t\n\t1008,371\n"},
      {"whole columns with their header",
       [&] {
         // Selecting whole columns brings their headings along as a first line; the temperature
         // between them was not selected and is skipped.
         QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, columnCentre(0));
         QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::ControlModifier,
                           columnCentre(2));
       },
       "Давление, МПа\tЭнтальпия воды, кДж/кг\n1\t762,683\n2\t908,622\n3\t1008,371\n"
       "4\t1087,426\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    row.select();
    ASSERT_EQ(QApplication::focusWidget(), grid);
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
      // Emptied before each key, the clipboard cannot pass the second check with the text the
      // first key left there.
      QApplication::clipboard()->clear();
      QTest::keyClick(grid, key, Qt::ControlModifier);
      EXPECT_EQ(QApplication::clipboard()->text(), row.copied);
    }
  }
  // Columns 0 and 2 are still selected from the last case, but the button does not look at the
  // selection.
  table->BtnCopy->click();
  EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 5) << "the header and four rows";
}

TEST_F(TableFormTest, MainWindowCopiesTheWholeResult) {
  Start();
  for (int hidden = 3; hidden < 9; ++hidden) (*PropertyList)[hidden].Object->Show = false;
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  // Sent to the value box, which has a copy key of its own, this combination has to take the whole
  // result instead. The typed pressure comes first in the text, though the grid itself starts with
  // the temperature.
  QTest::keyClick(form->ValueBox, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Давление\t1\tМПа\nТемпература\t453,04000\tК\nЭнтальпия воды\t762,683\tкДж/кг\n");
  form->StringGrid1->setCurrentCell(0, 1);
  form->CopyItem->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "453,04000") << "one cell, as before";
}

}  // namespace
}  // namespace mirelt
