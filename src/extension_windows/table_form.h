#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace mirelt {

class TTableModel;

// "Таблица насыщения": the main window's calculation over a range of known values, in the
// main window's unit system and with its shown properties. Not modal: it stays open beside
// the main window.
class TTableForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTableForm(QWidget* owner);

  // Handlers.
  void BoxNameChange();
  void BtnBuildClick();
  void BtnCopyClick();
  void BtnSaveClick();
  // Ctrl+C and Ctrl+Ins in the table: the selected cells, tab-separated, in rows; the header
  // too when whole columns are selected.
  void CopySelectedCells();
  // Writes the table as CSV, for Excel (the dialog's default) with the UTF-8 byte-order mark
  // first; a failed write is reported and the file keeps what it had.
  void SaveTo(const QString& path, bool byteOrderMark = true);

  QComboBox* BoxName;
  QComboBox* BoxIndex;
  QLineEdit* FromBox;
  QLineEdit* ToBox;
  QLineEdit* StepBox;
  QPushButton* BtnBuild;
  QTableView* TableGrid;
  QAction* CopyCellsAction;
  QLabel* LeftOutLabel;
  QPushButton* BtnCopy;
  QPushButton* BtnSave;
  QPushButton* BtnClose;
  TTableModel* Model;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
};

}  // namespace mirelt
