#include <QApplication>
#include <QClipboard>
#include <QComboBox>

#include "app/gui_text.h"
#include "app/main_form.h"
#include "app/results_grid.h"
#include "calculation/calculation.h"
#include "tables/tables.h"

namespace mirelt {

// The known property with the value and unit the rows were computed for (not what the value
// box holds now), then every result row, as lines of tab-separated cells that paste into a
// spreadsheet. Before a calculation the known value is empty, as the rows' values are.
void TMainForm::CopyTableItemClick() {
  std::vector<ResultRow> rows;
  for (int row = 0; row < StringGrid1->rowCount(); ++row) {
    const QString name = StringGrid1->CellText(row, 0);
    if (name.isEmpty()) continue;
    rows.push_back({FromQt(name), FromQt(StringGrid1->CellText(row, 1)),
                    FromQt(StringGrid1->CellText(row, 2))});
  }
  const KnownValue known =
      calculatedFor_.value_or(KnownValue{KnownName(), QString(), BoxIndex->currentText()});
  const auto cells = ResultCells(FromQt(known.name), FromQt(known.value), FromQt(known.unit), rows);
  QApplication::clipboard()->setText(ToQt(TabSeparated(cells)));
}

void TMainForm::SetToolWindows(std::unique_ptr<ToolWindows> tools) { tools_ = std::move(tools); }

void TMainForm::TableItemClick() {
  if (tools_) tools_->OpenTable();
}

void TMainForm::WetSteamItemClick() {
  if (tools_) tools_->OpenWetSteam();
}

void TMainForm::DiagramItemClick() {
  if (tools_) tools_->OpenDiagram();
}

void TMainForm::WaterSteamItemClick() {
  if (tools_) tools_->OpenWaterSteam();
}

}  // namespace mirelt
