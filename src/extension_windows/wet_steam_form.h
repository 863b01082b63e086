#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace mirelt {

class TResultsGrid;

// "Влажный пар": the mixture of boiling water and dry steam at a saturation state, in the main
// window's unit system. Not modal: it stays open beside the main window.
class TWetSteamForm : public QDialog {
  Q_OBJECT

 public:
  explicit TWetSteamForm(QWidget* owner);

  // Handlers.
  void BoxNameChange();
  void MixtureBoxChange();
  void BtnCountClick();

  // Told the saturation pressure and the dryness fraction of every state computed here.
  std::function<void(double pressure, double dryness)> onResult;

  QComboBox* BoxName;
  QLineEdit* ValueBox;
  QComboBox* BoxIndex;
  QComboBox* MixtureBox;
  QLineEdit* MixtureValueBox;
  QComboBox* MixtureUnitBox;
  TResultsGrid* ResultsGrid;
  QPushButton* BtnCount;
  QPushButton* BtnClose;

 private:
  void CreateControls();
};

}  // namespace mirelt
