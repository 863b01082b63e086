#pragma once

namespace mirelt {

// The windows beyond the main one: its menu opens them and they follow its results. The main
// window knows them only through this, so that it builds without them.
class ToolWindows {
 public:
  virtual ~ToolWindows() = default;

  virtual void OpenTable() = 0;
  virtual void OpenWetSteam() = 0;
  virtual void OpenDiagram() = 0;
  virtual void OpenWaterSteam() = 0;

  // A calculation of the main window found this saturation pressure (MPa).
  virtual void Calculated(double pressure) = 0;
  // The menu "Система единиц" chose another unit system (the global UnitSystem).
  virtual void UnitSystemChanged() = 0;
};

}  // namespace mirelt
