#pragma once

#include <QWidget>
#include <vector>

#include "app/tool_windows.h"
#include "app/window_placement.h"
#include "diagram/diagram.h"

namespace mirelt {

class TMainForm;
class TTableForm;
class TWetSteamForm;
class TDiagramForm;
class TIsobarTableForm;
class TWaterSteamForm;

// The windows beside the main one: each made when first asked for, then kept, and placed where
// it hides nothing the user reads. The diagram follows the main window's results and the
// states of the wet-steam and the water-and-steam windows.
class TToolWindowSet : public ToolWindows {
 public:
  explicit TToolWindowSet(TMainForm& mainForm);

  void OpenTable() override;
  void OpenWetSteam() override;
  void OpenDiagram() override;
  void OpenWaterSteam() override;
  void Calculated(double pressure) override;
  void UnitSystemChanged() override;
  // A new state of the window "Вода и перегретый пар": the diagram shows it, and the state
  // before it as the start of the way to it.
  void StateComputed(const State& state);

  // The table along the isobar of `pressure` (as typed, in `unit`).
  void OpenIsobarTable(const QString& pressure, const QString& unit);

  // What `window`, about to open beside the main one, must keep clear of.
  Surroundings SurroundingsOf(const QWidget* window) const;

 private:
  // Opens a window beside the main one, or brings it to the front.
  template <typename Form>
  void ShowBeside(Form*& form);
  void UpdateDiagram();

  TMainForm& mainForm_;
  TTableForm* tableForm_ = nullptr;
  TWetSteamForm* wetSteamForm_ = nullptr;
  TDiagramForm* diagramForm_ = nullptr;
  TIsobarTableForm* isobarTableForm_ = nullptr;
  TWaterSteamForm* waterSteamForm_ = nullptr;
  // What the diagram shows: the saturation pressure of the main window's last successful
  // calculation, the last state of the wet-steam window and the last two states of the window
  // "Вода и перегретый пар".
  DiagramScene diagramScene_;
};

}  // namespace mirelt
