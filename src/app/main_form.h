#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>

#include "app/diagram_painter.h"
#include "app/window_placement.h"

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
class TTableForm;
class TWetSteamForm;
class TDiagramForm;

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

  // What `window`, about to open beside this one, must keep clear of.
  Surroundings SurroundingsOf(const QWidget* window) const;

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

  // Made when first asked for, then kept.
  TTableForm* tableForm_ = nullptr;
  TWetSteamForm* wetSteamForm_ = nullptr;
  TDiagramForm* diagramForm_ = nullptr;
  // What the diagram shows: the saturation pressure of the last successful calculation, and
  // the last state of the wet-steam window.
  DiagramScene diagramScene_;
  void UpdateDiagram();
  // Opens a window beside this one, or brings it to the front.
  template <typename Form>
  void ShowBeside(Form*& form);
};

}  // namespace mirelt
