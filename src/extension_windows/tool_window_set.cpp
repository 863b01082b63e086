/*
 * Makes the tool windows on demand, places them around the main window and keeps one scene for the
 * diagram. Results reach the scene from the main window's calls and from callbacks set on the
 * wet-steam and water-and-steam windows. Each change is stored first and then passed on by
 * UpdateDiagram, so results computed before the diagram window exists appear once it opens.
 */
#include "extension_windows/tool_window_set.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <optional>

#include "app/main_form.h"
#include "app/results_grid.h"
#include "extension_windows/diagram_form.h"
#include "extension_windows/isobar_table_form.h"
#include "extension_windows/table_form.h"
#include "extension_windows/water_steam_form.h"
#include "extension_windows/wet_steam_form.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

// Where a window beside the main one was put last, to tell whether the user moved it since.
constexpr char kPlacedAt[] = "placedAt";

}  // namespace

TToolWindowSet::TToolWindowSet(TMainForm& mainForm) : mainForm_(mainForm) {}

// All rectangles are in global screen coordinates, since the windows compared have different
// parents.
Surroundings TToolWindowSet::SurroundingsOf(const QWidget* window) const {
  const TMainForm& main = mainForm_;
  Surroundings around;
  around.mainFrame = main.frameGeometry();
  around.input = QRect(main.ValueBox->mapToGlobal(QPoint(0, 0)),
                       main.BoxIndex->mapToGlobal(main.BoxIndex->rect().bottomRight()));
  // The results start at the second column, so the first one may be covered. The column position
  // is relative to the viewport, hence the mapping through it.
  const QPoint valuesColumn(main.StringGrid1->columnViewportPosition(1), 0);
  around.results = QRect(main.StringGrid1->viewport()->mapToGlobal(valuesColumn),
                         main.StringGrid1->mapToGlobal(main.StringGrid1->rect().bottomRight()));
  around.menu = QRect(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
  for (const QWidget* other : std::initializer_list<const QWidget*>{
           tableForm_, wetSteamForm_, diagramForm_, isobarTableForm_, waterSteamForm_}) {
    if (other && other != window && other->isVisible()) {
      around.others.push_back(other->frameGeometry());
    }
  }
  // The main window's screen goes first, and the loop skips it so that it is listed once.
  around.screens.push_back(main.screen()->availableGeometry());
  for (const QScreen* other : QGuiApplication::screens()) {
    if (other != main.screen()) around.screens.push_back(other->availableGeometry());
  }
  return around;
}

// Made once, then shown again as it was left. Placed before it shows: a dialog that has not
// been moved is centred over its owner on every showing.
template <typename Form>
void TToolWindowSet::ShowBeside(Form*& form) {
  // The parameter refers to the member pointer itself, so the new window is kept for later
  // openings.
  if (!form) form = new Form(&mainForm_);
  if (!form->isVisible()) {
    const QVariant placed = form->property(kPlacedAt);
    // Placed at (100, 50) and now at (300, 50), the window was moved by the user and (300, 50) is
    // passed on; still at (100, 50), it gets no such wish and is placed afresh.
    const std::optional<QPoint> movedTo = placed.isValid() && placed.toPoint() != form->pos()
                                              ? std::optional(form->pos())
                                              : std::nullopt;
    // Frames are not known before a window shows: take the main window's.
    const QSize frame = form->size() + mainForm_.frameGeometry().size() - mainForm_.size();
    form->move(PlaceBeside(SurroundingsOf(form), frame, movedTo));
    // Records where the window really is after the move, which the next opening compares with.
    form->setProperty(kPlacedAt, form->pos());
  }
  form->show();
  form->raise();
  form->activateWindow();
}

void TToolWindowSet::OpenTable() { ShowBeside(tableForm_); }

void TToolWindowSet::OpenWetSteam() {
  ShowBeside(wetSteamForm_);
  // Set after ShowBeside, which makes the window if there is none yet.
  wetSteamForm_->onResult = [this](double pressure, double dryness) {
    diagramScene_.wet = DiagramScene::Wet{pressure, dryness};
    UpdateDiagram();
  };
}

// The menu item names the T–s diagram: the window opens on its tab.
void TToolWindowSet::OpenDiagram() {
  ShowBeside(diagramForm_);
  diagramForm_->ShowDiagram(DiagramKind::kTs);
  // A window just made has not received the scene, so it is handed over here.
  UpdateDiagram();
}

void TToolWindowSet::OpenIsobarTable(const QString& pressure, const QString& unit) {
  ShowBeside(isobarTableForm_);
  isobarTableForm_->StartFrom(pressure, unit);
}

void TToolWindowSet::OpenWaterSteam() {
  ShowBeside(waterSteamForm_);
  waterSteamForm_->onResult = [this](const State& state) { StateComputed(state); };
  // The texts are read when the table is asked for, not when the callback is set.
  waterSteamForm_->onTable = [this] {
    OpenIsobarTable(waterSteamForm_->PressureText(), waterSteamForm_->PressureUnitText());
  };
}

void TToolWindowSet::Calculated(double pressure) {
  diagramScene_.isobarPressure = pressure;
  UpdateDiagram();
}

void TToolWindowSet::UnitSystemChanged() {
  if (waterSteamForm_) waterSteamForm_->UnitSystemChanged();
  UpdateDiagram();
}

void TToolWindowSet::StateComputed(const State& state) {
  ShowState(diagramScene_, state);
  UpdateDiagram();
}

void TToolWindowSet::UpdateDiagram() {
  // The unit system is copied afresh on every update, so the scene follows a switch without being
  // told of it.
  diagramScene_.unitSystem = UnitSystem;
  if (diagramForm_) diagramForm_->SetScene(diagramScene_);
}

}  // namespace mirelt
