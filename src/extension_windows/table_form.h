#pragma once

#include "extension_windows/table_window.h"

class QComboBox;
class QLineEdit;

namespace mirelt {

// "Таблица насыщения": the main window's calculation over a range of known values, in the
// main window's unit system and with its shown properties.
class TTableForm : public TTableWindow {
  Q_OBJECT

 public:
  explicit TTableForm(QWidget* owner);

  // Handlers.
  void BoxNameChange();
  void BtnBuildClick();

  QComboBox* BoxName;
  QComboBox* BoxIndex;
  QLineEdit* FromBox;
  QLineEdit* ToBox;
  QLineEdit* StepBox;
  QPushButton* BtnBuild;

 private:
  void CreateControls();
};

}  // namespace mirelt
