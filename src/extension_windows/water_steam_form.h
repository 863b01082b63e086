#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "platform/water_steam_settings.h"
#include "states/states.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mirelt {

class TResultsGrid;

// "Вода и перегретый пар": a state of water, steam or supercritical fluid, or wet steam, from
// the pressure and the temperature, enthalpy or entropy, with the rows of mirelt-cli point in
// the main window's unit system. Not modal: it stays open beside the main window. Its inputs
// are kept in the settings file whenever a state is computed.
class TWaterSteamForm : public QDialog {
  Q_OBJECT

 public:
  explicit TWaterSteamForm(QWidget* owner);

  // Handlers.
  void QuantityBoxChange();
  void BtnCountClick();
  void BtnCopyClick();
  void BtnTableClick();
  // Writes the rows of the last state again, in the unit system of the menu now.
  void UnitSystemChanged();

  // The pressure as typed and its unit, for a window that starts from them.
  QString PressureText() const;
  QString PressureUnitText() const;

  // Called by "Таблица..."; nothing happens while it is unset.
  std::function<void()> onTable;
  // Told every state computed here.
  std::function<void(const State&)> onResult;

  QLabel* PressureLabel;
  QLineEdit* PressureBox;
  QComboBox* PressureUnitBox;
  QComboBox* QuantityBox;
  QLineEdit* ValueBox;
  QComboBox* UnitBox;
  TResultsGrid* ResultsGrid;
  QAction* CopyRowsAction;
  QPushButton* BtnTable;
  QPushButton* BtnCopy;
  QPushButton* BtnCount;
  QPushButton* BtnClose;

 private:
  void CreateControls();
  void SetColumnWidths();
  // Puts the inputs of the settings file into the controls.
  void ReadInputs();
  // Keeps the inputs in the settings file, or says why they could not be kept; inputs the
  // file holds already are not written again.
  void SaveInputs();
  void WriteRows();

  std::optional<State> state_;  // the last one computed
  WaterSteamSettings kept_;     // the inputs as the settings file holds them
};

}  // namespace mirelt
