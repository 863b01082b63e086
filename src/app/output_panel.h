#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace mirelt {

// The output selection over the main window's client area: a check box for each of the nine
// properties, disabled ones for properties the program does not compute, "OK" and "Отмена".
// Used with the mouse only.
class TOutputPanel : public QWidget {
 public:
  explicit TOutputPanel(QWidget* parent);

  // The nine bound check boxes in the order of the property list.
  std::array<QCheckBox*, 9> BoundChecks() const;

  QGroupBox* GroupCommon;
  QCheckBox* CheckPresSat;
  QCheckBox* CheckHeatSat;
  QCheckBox* CheckTempSat;
  QGroupBox* GroupWoter;
  QCheckBox* CheckEntpBW;
  QCheckBox* CheckEntrpBW;
  QCheckBox* CheckVolumeBW;
  QGroupBox* GroupSteam;
  QCheckBox* CheckEntpSS;
  QCheckBox* CheckEntrpSS;
  QCheckBox* CheckVolumeSS;
  QPushButton* BtnOk;
  QPushButton* BtnCancel;
};

}  // namespace mirelt
