#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace mirelt {

// The output selection over the main window's client area: a check box for each property that
// can have a result row, "OK" and "Отмена". Used with the mouse only.
class TOutputPanel : public QWidget {
 public:
  explicit TOutputPanel(QWidget* parent);

  // The check boxes in the order of the result rows: the property list, then the properties
  // computed for the results only.
  std::array<QCheckBox*, 19> BoundChecks() const;

  QGroupBox* GroupCommon;
  QCheckBox* CheckPresSat;
  QCheckBox* CheckHeatSat;
  QCheckBox* CheckTempSat;
  QCheckBox* CheckTension;
  QGroupBox* GroupWoter;
  QCheckBox* CheckEntpBW;
  QCheckBox* CheckEntrpBW;
  QCheckBox* CheckVolumeBW;
  QCheckBox* CheckWeightBW;   // "CheckBox14"
  QCheckBox* CheckCondBW;     // "CheckBox15"
  QCheckBox* CheckViscBW;     // "CheckBox16"
  QCheckBox* CheckHeatCapBW;  // "CheckBox17"
  QGroupBox* GroupSteam;
  QCheckBox* CheckEntpSS;
  QCheckBox* CheckEntrpSS;
  QCheckBox* CheckVolumeSS;
  QCheckBox* CheckWeightSS;    // "CheckBox10"
  QCheckBox* CheckCondSS;      // "CheckBox11"
  QCheckBox* CheckViscSS;      // "CheckBox12"
  QCheckBox* CheckHeatCapPSS;  // "CheckBox13"
  QCheckBox* CheckHeatCapVSS;  // "CheckBox18"
  QPushButton* BtnOk;
  QPushButton* BtnCancel;
};

}  // namespace mirelt
