#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "app/gui_text.h"
#include "app/main_form.h"
#include "app/results_grid.h"
#include "app/table_form.h"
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

void TMainForm::TableItemClick() {
  if (!tableForm_) tableForm_ = new TTableForm(this);
  tableForm_->show();
  tableForm_->raise();
  tableForm_->activateWindow();
}

}  // namespace mirelt
