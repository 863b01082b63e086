#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "app/diagram_form.h"
#include "app/gui_text.h"
#include "app/main_form.h"
#include "app/results_grid.h"
#include "app/table_form.h"
#include "app/wet_steam_form.h"
#include "calculation/calculation.h"
#include "tables/tables.h"

namespace mirelt {

// The known property with its typed value and unit, then every result row, as lines of
// tab-separated cells that paste into a spreadsheet.
void TMainForm::CopyTableItemClick() {
  std::vector<ResultRow> rows;
  for (int row = 0; row < StringGrid1->rowCount(); ++row) {
    const QString name = StringGrid1->CellText(row, 0);
    if (name.isEmpty()) continue;
    rows.push_back({FromQt(name), FromQt(StringGrid1->CellText(row, 1)),
                    FromQt(StringGrid1->CellText(row, 2))});
  }
  const auto cells = ResultCells(FromQt(BoxName->currentText()), FromQt(ValueBox->text()),
                                 FromQt(BoxIndex->currentText()), rows);
  QApplication::clipboard()->setText(ToQt(TabSeparated(cells)));
}

namespace {

// A window beside the main one: made once, then shown again as it was left.
template <typename Form>
void ShowBeside(QWidget* owner, Form*& form) {
  if (!form) form = new Form(owner);
  form->show();
  form->raise();
  form->activateWindow();
}

}  // namespace

void TMainForm::TableItemClick() { ShowBeside(this, tableForm_); }

void TMainForm::WetSteamItemClick() {
  ShowBeside(this, wetSteamForm_);
  wetSteamForm_->onResult = [this](double pressure, double dryness) {
    diagramScene_.wet = DiagramScene::Wet{pressure, dryness};
    UpdateDiagram();
  };
}

void TMainForm::DiagramItemClick() {
  ShowBeside(this, diagramForm_);
  UpdateDiagram();
}

void TMainForm::UpdateDiagram() {
  diagramScene_.unitSystem = UnitSystem;
  if (diagramForm_) diagramForm_->SetScene(diagramScene_);
}

}  // namespace mirelt
