/*
 * Drives the isobar table window through its own fields and buttons and compares the cells it
 * shows with the rows BuildIsobarTable returns for the same input. The tests call Start, open the
 * window through the main form's tools, fill in the range and click the build button; Cells then
 * flattens the model into strings, while Request packs the same texts for the library call.
 * UnitSystem is shared by both sides, so it has to be settled before either table is built.
 * Refusals are collected by Answering, which wraps the click and hands back the messages shown.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "app/gui_text.h"
#include "app/main_form_fixture.h"
#include "extension_windows/isobar_table_form.h"
#include "extension_windows/table_model.h"
#include "isobars/isobars.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

class IsobarTableFormTest : public MainFormTest {
 protected:
  // One window may exist after the call, so opening a second time has to reuse the first. If none
  // is found the expectation fails and null comes back, which is why the tests assert the pointer
  // before using it.
  TIsobarTableForm* Open(const QString& pressure, const QString& unit = "МПа") {
    tools->OpenIsobarTable(pressure, unit);
    const auto windows = ChildrenOf<TIsobarTableForm>();
    EXPECT_EQ(windows.size(), 1u);
    return windows.empty() ? nullptr : windows.front();
  }

  static void Fill(TIsobarTableForm* table, const QString& unit, const QString& from,
                   const QString& to, const QString& step) {
    // findText returns -1 for a text that is not in the list, which would leave the box with no
    // unit chosen, so the unit must be spelt exactly as the window spells it.
    table->TemperatureUnitBox->setCurrentIndex(table->TemperatureUnitBox->findText(unit));
    table->FromBox->setText(from);
    table->ToBox->setText(to);
    table->StepBox->setText(step);
  }

  static std::vector<std::vector<std::string>> Cells(const TIsobarTableForm* table) {
    std::vector<std::vector<std::string>> cells;
    const TTableModel* model = table->Model;
    for (int row = 0; row < model->rowCount(); ++row) {
      cells.emplace_back();
      for (int column = 0; column < model->columnCount(); ++column) {
        cells.back().push_back(FromQt(model->index(row, column).data().toString()));
      }
    }
    return cells;
  }

  // UnitSystem is read at the moment of the call, so the request has to be made after the menu
  // item has switched it.
  static IsobarRequest Request(const std::string& pressure, const std::string& unit,
                               const std::string& from, const std::string& to,
                               const std::string& step) {
    IsobarRequest request;
    request.pressure = pressure;
    request.temperatureUnit = unit;
    request.from = from;
    request.to = to;
    request.step = step;
    request.unitSystem = UnitSystem;
    return request;
  }
};

// The window's cells are the isobar table's (which mirelt-cli isobar writes byte for byte),
// the two saturated states among them where the isobar crosses the line, in both unit systems.
TEST_F(IsobarTableFormTest, ShowsTheIsobarTableWithTheSaturatedStates) {
  Start();
  for (QAction* system : {form->SIUnitItem, form->TehUnitItem}) {
    SCOPED_TRACE(system->text().toStdString());
    system->trigger();
    TIsobarTableForm* table = Open("13");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->windowTitle(), "Таблица изобары");
    EXPECT_EQ(table->PressureBox->text(), "13");
    EXPECT_EQ(table->focusWidget(), table->FromBox);
    Fill(table, "°С", "100", "600", "10");
    table->BtnBuild->click();

    const IsobarOutcome expected = BuildIsobarTable(Request("13", "°С", "100", "600", "10"));
    ASSERT_FALSE(expected.error);
    ASSERT_TRUE(expected.crossing);
    EXPECT_EQ(Cells(table), expected.table.rows);
    ASSERT_EQ(table->Model->rowCount(), 53) << "51 temperatures and the two saturated states";
    // The crossing gives the row of boiling water and dry steam takes the next one. The rows at -1
    // and +2 are therefore the nearest ordinary temperatures, one on the water side and one on the
    // steam side.
    const std::size_t water = expected.crossing->row;
    EXPECT_EQ(Cells(table)[water][1], kBoilingWaterText);
    EXPECT_EQ(Cells(table)[water + 1][1], kDrySteamText);
    EXPECT_EQ(Cells(table)[water - 1][1], "вода");
    EXPECT_EQ(Cells(table)[water + 2][1], "перегретый пар");

    table->BtnCopy->click();
    EXPECT_EQ(FromQt(QApplication::clipboard()->text()), TabSeparated(TableCells(expected.table)));
    table->close();
  }
}

TEST_F(IsobarTableFormTest, ColumnsFollowTheChoice) {
  Start();
  TIsobarTableForm* table = Open("1");
  ASSERT_TRUE(table);
  for (QAction* item : table->ColumnsMenu->actions()) {
    item->setChecked(item->objectName() == "h" || item->objectName() == "phase");
  }
  Fill(table, "К", "300", "500", "100");
  table->BtnBuild->click();
  // Two checked items give three columns: the leading one comes on top of the choice. The state
  // stands before the enthalpy whatever order the items were checked in.
  ASSERT_EQ(table->Model->columnCount(), 3);
  const auto heading = [&](int column) {
    return table->Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  };
  EXPECT_EQ(heading(1), "Состояние") << "no unit, no second line";
  EXPECT_EQ(heading(2), "Энтальпия\nкДж/кг");
  const auto alignment = [&](int column) {
    // The role may carry vertical flags as well; the mask leaves the horizontal part for the
    // comparison.
    return table->Model->index(0, column).data(Qt::TextAlignmentRole).toInt() &
           Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(alignment(0), Qt::AlignRight);
  EXPECT_EQ(alignment(1), Qt::AlignLeft) << "a word, not a number";
  EXPECT_EQ(alignment(2), Qt::AlignRight);
  IsobarRequest request = Request("1", "К", "300", "500", "100");
  request.columns = {"phase", "h"};
  EXPECT_EQ(Cells(table), BuildIsobarTable(request).table.rows);
}

// Each refusal in the error window; the table built before stays.
TEST_F(IsobarTableFormTest, RefusedInputIsReportedAndTheTableStays) {
  Start();
  TIsobarTableForm* table = Open("1");
  ASSERT_TRUE(table);
  Fill(table, "К", "300", "400", "100");
  table->BtnBuild->click();
  // Water at 1 МПа boils near 453 K, so 300 and 400 K are both liquid and no saturated states are
  // added: two rows exactly.
  ASSERT_EQ(table->Model->rowCount(), 2);
  for (const auto& [pressure, step, message] :
       {std::tuple{"x", "100", "Введенное выражение не число"},
        std::tuple{"200", "100", "Давление должно лежать в пределах от 0,000000001 до 100 МПа"},
        std::tuple{"1", "0", "Шаг должен быть больше нуля"}}) {
    SCOPED_TRACE(message);
    // Fill does not touch the pressure, so it is set here, also to put back a good value for the
    // case that spoils the step.
    table->PressureBox->setText(pressure);
    Fill(table, "К", "300", "400", step);
    const auto messages = Answering([&] { table->BtnBuild->click(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message);
    EXPECT_EQ(table->Model->rowCount(), 2);
  }
}

// Opened again from another isobar, the window takes that pressure and keeps the rest.
TEST_F(IsobarTableFormTest, OpensAgainOnTheNewIsobar) {
  Start();
  TIsobarTableForm* table = Open("13");
  ASSERT_TRUE(table);
  Fill(table, "°С", "100", "600", "10");
  table->close();
  // The same pointer shows that the closed window was kept and shown again, not replaced by a new
  // one.
  EXPECT_EQ(Open("0,005", "Бар"), table);
  EXPECT_EQ(table->PressureBox->text(), "0,005");
  EXPECT_EQ(table->PressureUnitBox->currentText(), "Бар");
  EXPECT_EQ(table->FromBox->text(), "100");
}

}  // namespace
}  // namespace mirelt
