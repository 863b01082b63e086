#include "extension_windows/table_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>
#include <set>

#include "app/controls.h"
#include "app/error_box.h"
#include "app/fonts.h"
#include "app/gui_text.h"
#include "app/labels.h"
#include "extension_windows/table_model.h"
#include "platform/durable_replace.h"

namespace mirelt {
namespace {

// The smallest size; it opens wide enough for nine columns side by side where the screen has
// room, and grows with the window.
constexpr QSize kMinimumSize(900, 414);
constexpr int kNineColumnsWidth = 1030;

// The first filter is the default: a Russian Excel reads a CSV without the mark in its ANSI
// code page and garbles the Cyrillic header.
const QString kExcelCsvFilter = QStringLiteral("CSV для Excel (*.csv)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");

// Fits a column to the cell with the longest text, measured on that one row: measuring all
// 10 000 rows costs a hundred times more, and a width from the first rows may cut values off.
class TTableGrid : public QTableView {
 public:
  TTableGrid(QWidget* parent, TTableModel* model) : QTableView(parent), model_(model) {
    setModel(model);
  }

  int sizeHintForColumn(int column) const override {
    if (model_->rowCount() == 0) return 0;
    const QModelIndex index = model_->index(model_->LongestRow(column), column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
  }

 private:
  const TTableModel* model_;
};

}  // namespace

TTableWindow::TTableWindow(QWidget* owner, const char* name, const QString& title)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(title);
  setWindowIcon(QIcon(QStringLiteral(":/mirelt-32.png")));
  setFont(SansSerif(11));
  setMinimumSize(kMinimumSize);

  Model = new TTableModel(this);
  TableGrid = new TTableGrid(this, Model);
  TableGrid->setObjectName(QStringLiteral("TableGrid"));
  TableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableGrid->verticalHeader()->hide();
  TableGrid->verticalHeader()->setDefaultSectionSize(20);
  // Each column fits its values when built; the user may still widen or narrow it.
  TableGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  TableGrid->setAccessibleName(windowTitle());

  CopyCellsAction = NewCopyAction(TableGrid, "CopyCellsAction");
  connect(CopyCellsAction, &QAction::triggered, this, &TTableWindow::CopySelectedCells);

  LeftOutLabel = NewLabel(this, "LeftOutLabel", QString(), 8, 0);
  LeftOutLabel->setFixedWidth(390);

  BtnCopy = NewButton(this, "BtnCopy", QStringLiteral("Копировать"), 0, 0);
  connect(BtnCopy, &QPushButton::clicked, this, &TTableWindow::BtnCopyClick);
  BtnSave = NewButton(this, "BtnSave", QStringLiteral("Сохранить..."), 0, 0);
  connect(BtnSave, &QPushButton::clicked, this, &TTableWindow::BtnSaveClick);
  BtnClose = NewButton(this, "BtnClose", QStringLiteral("Закрыть"), 0, 0);
  connect(BtnClose, &QPushButton::clicked, this, &QDialog::close);
  for (QPushButton* button : {BtnCopy, BtnSave}) button->setEnabled(false);
  resize(std::min(kNineColumnsWidth, screen()->availableGeometry().width()), kMinimumSize.height());
}

// The table takes what the window gains; the buttons keep to the lower right corner.
void TTableWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int right = width();
  const int bottom = height();
  TableGrid->setGeometry(6, 54, right - 12, bottom - 98);
  LeftOutLabel->move(8, bottom - 30);
  BtnCopy->move(right - 246, bottom - 34);
  BtnSave->move(right - 164, bottom - 34);
  BtnClose->move(right - 82, bottom - 34);
}

void TTableWindow::FollowInputs(QWidget* lastInput) {
  QWidget* previous = lastInput;
  for (QWidget* next : std::initializer_list<QWidget*>{TableGrid, BtnCopy, BtnSave, BtnClose}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

void TTableWindow::ShowOutcome(TableOutcome outcome) {
  if (outcome.error) {
    ErrorMsg = *outcome.error;
    ShowError(this, ErrorPlace::kOverOwner);
    return;
  }
  const std::size_t leftOut = outcome.table.leftOut.size();
  Model->SetTable(std::move(outcome.table));
  TableGrid->resizeColumnsToContents();
  LeftOutLabel->setText(
      leftOut == 0
          ? QString()
          : QStringLiteral("Пропущено значений вне допустимого диапазона: %1").arg(leftOut));
  for (QPushButton* button : {BtnCopy, BtnSave}) button->setEnabled(true);
}

void TTableWindow::BtnCopyClick() {
  QApplication::clipboard()->setText(ToQt(TabSeparated(TableCells(Model->Table()))));
}

void TTableWindow::CopySelectedCells() {
  const QItemSelectionModel* selection = TableGrid->selectionModel();
  const QModelIndexList selected = selection->selectedIndexes();
  if (selected.isEmpty()) return;
  std::set<int> columns;
  for (const QModelIndex& index : selected) columns.insert(index.column());
  const bool wholeColumns =
      std::ranges::all_of(columns, [&](int column) { return selection->isColumnSelected(column); });
  QApplication::clipboard()->setText(
      ToQt(TabSeparated(Model->SelectedCells(selected, wholeColumns))));
}

void TTableWindow::BtnSaveClick() {
  QFileDialog dialog(this, QStringLiteral("Сохранить таблицу"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({kExcelCsvFilter, kCsvFilter});
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() == QDialog::Accepted) {
    SaveTo(dialog.selectedFiles().value(0), dialog.selectedNameFilter() == kExcelCsvFilter);
  }
}

void TTableWindow::SaveTo(const QString& path, bool byteOrderMark) {
  const std::string text = (byteOrderMark ? std::string(kUtf8ByteOrderMark) : std::string()) +
                           CommaSeparated(TableCells(Model->Table()), DecimalSeparator());
  if (!ReplaceFileContents(QFile::encodeName(path).toStdString(), text)) {
    ErrorMsg = "Не удалось записать файл " + FromQt(path);
    ShowError(this, ErrorPlace::kOverOwner);
  }
}

}  // namespace mirelt
