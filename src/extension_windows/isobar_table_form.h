#pragma once

#include <vector>

#include "extension_windows/table_window.h"

class QComboBox;
class QLineEdit;
class QMenu;

namespace mirelt {

// "Таблица изобары": the states of one pressure over a range of temperatures, with boiling
// water and dry saturated steam where the isobar crosses the saturation line, in the unit
// system of the menu "Система единиц".
class TIsobarTableForm : public TTableWindow {
  Q_OBJECT

 public:
  explicit TIsobarTableForm(QWidget* owner);

  // The isobar of the window that opens this one: its pressure text and unit.
  void StartFrom(const QString& pressure, const QString& unit);

  // Handlers.
  void BtnBuildClick();

  QLineEdit* PressureBox;
  QComboBox* PressureUnitBox;
  QComboBox* TemperatureUnitBox;
  QLineEdit* FromBox;
  QLineEdit* ToBox;
  QLineEdit* StepBox;
  QPushButton* BtnColumns;
  QMenu* ColumnsMenu;  // a checkable item per property that may have a column
  QPushButton* BtnBuild;

 private:
  void CreateControls();
  std::vector<std::string> ChosenColumns() const;
};

}  // namespace mirelt
