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
  TWaterSteamForm* waterSteamForm_ = nullptr;
  // What the diagram shows: the saturation pressure of the main window's last successful
  // calculation, and the last states of the wet-steam and the water-and-steam windows.
  DiagramScene diagramScene_;
};

}  // namespace mirelt
