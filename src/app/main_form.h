#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "app/tool_windows.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace mirelt {

class TOutputPanel;
class TResultsGrid;

// The main window "Насыщение": the known property, its value and unit, the results table and
// the compute button, under the menu bar.
class TMainForm : public QMainWindow {
 public:
  TMainForm();
  ~TMainForm() override;

  // Reads the known value, computes and fills the results table, or reports the error.
  void Calculate();
  // Shows ErrorMsg in the modal error window, after the beep when sound is on.
  void Error();

  // Handlers.
  void BtnCountClick();
  void BoxNameChange();
  void BoxIndexChange();
  void ChocePropItemClick();
  void BtnOkClick();
  void BtnCancelClick();
  void OllPropItemClick();
  void SIUnitItemClick();
  void TehUnitItemClick();
  void CopyItemClick();
  void PasteItemClick();
  void ExitItemClick();
  void CallCalcItemClick();
  void ChoceSound();
  void HintItemClick();
  void SaveItemClick();
  void HelpAbout();
  void N1Click();
  void CopyTableItemClick();
  void TableItemClick();
  void WetSteamItemClick();
  void DiagramItemClick();
  void WaterSteamItemClick();

  // The windows beyond this one; none until set, and then the menu items that open them
  // do nothing.
  void SetToolWindows(std::unique_ptr<ToolWindows> tools);
  ToolWindows* Tools() const { return tools_.get(); }

  // Controls.
  QFrame* Bevel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QComboBox* BoxName;
  QLineEdit* ValueBox;
  QComboBox* BoxIndex;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  TResultsGrid* StringGrid1;
  QPushButton* BtnCount;
  TOutputPanel* Panel1;

  // Menu.
  QMenu* ControlItem;
  QAction* CopyItem;
  QAction* CopyTableItem;
  QAction* PasteItem;
  QAction* ExitItem;
  QMenu* PropertyItem;
  QMenu* OutUnitItem;
  QAction* OllPropItem;
  QAction* ChocePropItem;
  QMenu* SystemItem;
  QAction* SIUnitItem;
  QAction* TehUnitItem;
  QMenu* N2;
  QAction* CallCalcItem;
  QAction* N1;
  QAction* TableItem;
  QAction* WetSteamItem;
  QAction* DiagramItem;
  QAction* WaterSteamItem;
  QMenu* ToolsItem;
  QAction* SoundItem;
  QAction* HintItem;
  QAction* SaveItem;
  QMenu* HelpItem;
  QAction* HelpAboutItem;

 private:
  void CreateControls(QWidget* client);
  void CreateMenu();
  // Start-up: the property objects, the settings, the lists and the result names.
  void FormCreate();
  // Empties the results table and writes the names of the rows a calculation will fill;
  // returns how many.
  int WriteResultNames();
  void SetValueBoxHint();
  // Output units of every property: 0 SI, 1 technical.
  void SetUnitSystem(int system, QAction* item);
  // Computes again when a value is typed, else puts the focus into the value box.
  void Recalculate();
  // Shows or hides the output selection; the copy and output commands work only without it.
  void SetPanelShown(bool shown);
  QString KnownName() const;

  // The known property, its value text and unit as they were when the rows of the results
  // table were computed; none while the table holds only names.
  struct KnownValue {
    QString name;
    QString value;
    QString unit;
  };
  std::optional<KnownValue> calculatedFor_;

  std::unique_ptr<ToolWindows> tools_;
};

}  // namespace mirelt
