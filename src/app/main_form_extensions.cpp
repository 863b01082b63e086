#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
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

namespace {

// Where a window beside the main one was put last, to tell whether the user moved it since.
constexpr char kPlacedAt[] = "placedAt";

}  // namespace

Surroundings TMainForm::SurroundingsOf(const QWidget* window) const {
  Surroundings around;
  around.mainFrame = frameGeometry();
  around.input = QRect(ValueBox->mapToGlobal(QPoint(0, 0)),
                       BoxIndex->mapToGlobal(BoxIndex->rect().bottomRight()));
  const QPoint valuesColumn(StringGrid1->columnViewportPosition(1), 0);
  around.results = QRect(StringGrid1->viewport()->mapToGlobal(valuesColumn),
                         StringGrid1->mapToGlobal(StringGrid1->rect().bottomRight()));
  around.menu = QRect(menuBar()->mapToGlobal(QPoint(0, 0)), menuBar()->size());
  for (const QWidget* other :
       std::initializer_list<const QWidget*>{tableForm_, wetSteamForm_, diagramForm_}) {
    if (other && other != window && other->isVisible()) {
      around.others.push_back(other->frameGeometry());
    }
  }
  around.screens.push_back(screen()->availableGeometry());
  for (const QScreen* other : QGuiApplication::screens()) {
    if (other != screen()) around.screens.push_back(other->availableGeometry());
  }
  return around;
}

// A window beside the main one: made once, then shown again as it was left. Placed before
// it shows: a dialog that has not been moved is centred over its owner on every showing.
template <typename Form>
void TMainForm::ShowBeside(Form*& form) {
  if (!form) form = new Form(this);
  if (!form->isVisible()) {
    const QVariant placed = form->property(kPlacedAt);
    const std::optional<QPoint> movedTo = placed.isValid() && placed.toPoint() != form->pos()
                                              ? std::optional(form->pos())
                                              : std::nullopt;
    // Frames are not known before a window shows: take the main window's.
    const QSize frame = form->size() + frameGeometry().size() - size();
    form->move(PlaceBeside(SurroundingsOf(form), frame, movedTo));
    form->setProperty(kPlacedAt, form->pos());
  }
  form->show();
  form->raise();
  form->activateWindow();
}

void TMainForm::TableItemClick() { ShowBeside(tableForm_); }

void TMainForm::WetSteamItemClick() {
  ShowBeside(wetSteamForm_);
  wetSteamForm_->onResult = [this](double pressure, double dryness) {
    diagramScene_.wet = DiagramScene::Wet{pressure, dryness};
    UpdateDiagram();
  };
}

void TMainForm::DiagramItemClick() {
  ShowBeside(diagramForm_);
  UpdateDiagram();
}

void TMainForm::UpdateDiagram() {
  diagramScene_.unitSystem = UnitSystem;
  if (diagramForm_) diagramForm_->SetScene(diagramScene_);
}

}  // namespace mirelt
