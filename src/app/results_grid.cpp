#include "app/results_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/fonts.h"
#include "app/gui_text.h"

namespace mirelt {
namespace {

constexpr int kColumnWidths[] = {182, 127, 113};
constexpr int kRowHeight = 22;
constexpr int kLineWidth = 2;

}  // namespace

TResultsGrid::TResultsGrid(QWidget* parent) : QTableWidget(kMinimumRows, 3, parent) {
  setFont(TimesNewRoman(13, true));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Each section holds its cell and the grid line on its right or bottom edge.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  for (int column = 0; column < 3; ++column) {
    horizontalHeader()->resizeSection(column, kColumnWidths[column] + kLineWidth);
  }
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowHeight + kLineWidth);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setWordWrap(false);
  // The selected cell shows as selected also while another control has the focus.
  QPalette colours = palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight,
                   colours.color(QPalette::Active, QPalette::Highlight));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colours.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(colours);
  setFocusPolicy(Qt::ClickFocus);
  setCurrentCell(0, 0);
}

void TResultsGrid::Empty() {
  // The selected cell stays selected, on the last row if its own is gone.
  const int row = std::clamp(currentRow(), 0, kMinimumRows - 1);
  const int column = std::max(currentColumn(), 0);
  clearContents();
  setRowCount(kMinimumRows);
  setCurrentCell(row, column);
}

void TResultsGrid::WriteNames(const std::vector<std::string>& names) {
  for (int row = 0; row < static_cast<int>(names.size()); ++row) {
    SetCellText(row, 0, names[row]);
  }
}

void TResultsGrid::WriteRows(const std::vector<ResultRow>& rows,
                             const std::vector<bool>& extrapolated, const QString& note) {
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    SetCellText(row, 0, rows[row].Name);
    SetCellText(row, 1, rows[row].ValueText);
    SetCellText(row, 2, rows[row].OutUnit);
    if (extrapolated[row]) {
      item(row, 1)->setForeground(ExtrapolatedColour());
      item(row, 1)->setToolTip(note);
    }
  }
}

TResultsGrid::View TResultsGrid::CurrentView() const {
  View view{{}, verticalScrollBar()->value(), currentRow(), currentColumn()};
  for (int row = 0; row < rowCount(); ++row) view.names.push_back(CellText(row, 0));
  return view;
}

void TResultsGrid::Restore(const View& view) {
  if (CurrentView().names != view.names) return;
  executeDelayedItemsLayout();  // the scroll range of the rows just written
  setCurrentCell(view.row, view.column);
  verticalScrollBar()->setValue(view.scroll);
}

QString TResultsGrid::CellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void TResultsGrid::SetNameColumnWidth(int width) {
  horizontalHeader()->resizeSection(0, width + kLineWidth);
}

void TResultsGrid::SetUnitColumnWidth(int width) {
  horizontalHeader()->resizeSection(2, width + kLineWidth);
}

int TResultsGrid::UnitColumnWidth() const { return columnWidth(2) - kLineWidth; }

void TResultsGrid::SetCellText(int row, int column, const std::string& text) {
  if (row >= rowCount()) setRowCount(row + 1);
  setItem(row, column, new QTableWidgetItem(ToQt(text)));
}

void TResultsGrid::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  QPainter painter(viewport());
  const QColor line = palette().color(QPalette::Button);
  const int width = viewport()->width();
  const int height = viewport()->height();
  for (int column = 0; column < columnCount(); ++column) {
    const int right = columnViewportPosition(column) + columnWidth(column);
    painter.fillRect(right - kLineWidth, 0, kLineWidth, height, line);
  }
  for (int row = rowAt(0); row >= 0 && row < rowCount(); ++row) {
    const int bottom = rowViewportPosition(row) + rowHeight(row);
    if (bottom - rowHeight(row) > height) break;
    painter.fillRect(0, bottom - kLineWidth, width, kLineWidth, line);
  }
}

}  // namespace mirelt
