#pragma once

#include <QDialog>

#include "tables/tables.h"

class QAction;
class QLabel;
class QPushButton;
class QTableView;

namespace mirelt {

class TTableModel;

// A window that shows a table of computed rows: the grid under a row of inputs that the window
// of each kind of table adds, the count of values left out, and "Копировать", "Сохранить..."
// and "Закрыть" in the lower right corner. Not modal: it stays open beside the main window.
class TTableWindow : public QDialog {
  Q_OBJECT

 public:
  void BtnCopyClick();
  void BtnSaveClick();
  // Ctrl+C and Ctrl+Ins in the table: the selected cells, tab-separated, in rows; the header
  // too when whole columns are selected.
  void CopySelectedCells();
  // Writes the table as CSV, for Excel (the dialog's default) with the UTF-8 byte-order mark
  // first; a failed write is reported and the file keeps what it had.
  void SaveTo(const QString& path, bool byteOrderMark = true);

  QTableView* TableGrid;
  QAction* CopyCellsAction;
  QLabel* LeftOutLabel;
  QPushButton* BtnCopy;
  QPushButton* BtnSave;
  QPushButton* BtnClose;
  TTableModel* Model;

 protected:
  TTableWindow(QWidget* owner, const char* name, const QString& title);

  // Tab goes from the window's last input to the table, then to the buttons under it.
  void FollowInputs(QWidget* lastInput);
  // The rows of a request, or its refusal in the error window (the table stays as it was).
  void ShowOutcome(TableOutcome outcome);
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace mirelt
