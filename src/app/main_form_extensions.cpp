#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <optional>

#include "app/diagram_form.h"
#include "app/gui_text.h"
#include "app/main_form.h"
#include "app/results_grid.h"
#include "app/table_form.h"
#include "app/wet_steam_form.h"
#include "app/window_placement.h"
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

// Where a window beside the main one was put last, to tell whether the user moved it since.
constexpr char kPlacedAt[] = "placedAt";

// A window beside the main one: made once, then shown again as it was left. Placed before
// it shows: a dialog that has not been moved is centred over its owner on every showing.
template <typename Form>
void ShowBeside(QWidget* owner, Form*& form) {
  if (!form) form = new Form(owner);
  if (!form->isVisible()) {
    const QVariant placed = form->property(kPlacedAt);
    const std::optional<QPoint> movedTo = placed.isValid() && placed.toPoint() != form->pos()
                                              ? std::optional(form->pos())
                                              : std::nullopt;
    // Frames are not known before a window shows: take the main window's.
    const QSize frame = form->size() + owner->frameGeometry().size() - owner->size();
    form->move(
        PlaceBeside(owner->frameGeometry(), frame, owner->screen()->availableGeometry(), movedTo));
    form->setProperty(kPlacedAt, form->pos());
  }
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
