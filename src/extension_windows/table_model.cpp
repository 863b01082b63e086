#include "extension_windows/table_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "app/extrapolation_look.h"
#include "app/gui_text.h"
#include "tables/characters.h"

namespace mirelt {

void TTableModel::SetTable(SaturationTable table) {
  beginResetModel();
  table_ = std::move(table);
  longestRows_.assign(table_.columns.size(), 0);
  std::vector<std::size_t> longest(table_.columns.size(), 0);
  for (std::size_t row = 0; row < table_.rows.size(); ++row) {
    for (std::size_t column = 0; column < longest.size(); ++column) {
      const std::size_t length = CharacterCount(table_.rows[row][column]);
      if (length > longest[column]) {
        longest[column] = length;
        longestRows_[column] = static_cast<int>(row);
      }
    }
  }
  endResetModel();
}

std::vector<std::vector<std::string>> TTableModel::SelectedCells(const QModelIndexList& selected,
                                                                 bool withHeader) const {
  std::vector<int> rows;
  std::vector<int> columns;
  for (const QModelIndex& index : selected) {
    rows.push_back(index.row());
    columns.push_back(index.column());
  }
  for (std::vector<int>* lines : {&rows, &columns}) {
    std::ranges::sort(*lines);
    lines->erase(std::ranges::unique(*lines).begin(), lines->end());
  }
  const auto position = [](const std::vector<int>& lines, int line) {
    return static_cast<std::size_t>(std::ranges::lower_bound(lines, line) - lines.begin());
  };

  std::vector<std::vector<std::string>> cells(rows.size(),
                                              std::vector<std::string>(columns.size()));
  for (const QModelIndex& index : selected) {
    cells[position(rows, index.row())][position(columns, index.column())] =
        table_.rows[index.row()][index.column()];
  }
  if (withHeader) {
    // The header row of a table with these columns alone, as a copy of the whole table has it.
    SaturationTable headed;
    for (const int column : columns) headed.columns.push_back(table_.columns[column]);
    cells.insert(cells.begin(), TableCells(headed).front());
  }
  return cells;
}

int TTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int TTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant TTableModel::data(const QModelIndex& index, int role) const {
  // Numbers to the right; a text that is no number ("вода") to the left, as words are read.
  if (role == Qt::TextAlignmentRole) {
    const bool word =
        index.column() > 0 && std::isnan(table_.values[index.row()][index.column() - 1]);
    return QVariant((word ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  }
  if (role == Qt::DisplayRole) return ToQt(table_.rows[index.row()][index.column()]);
  // The known value in the first column is typed, not computed.
  const bool extrapolated =
      index.column() > 0 && table_.extrapolated[index.row()][index.column() - 1];
  if (extrapolated && role == Qt::ForegroundRole) return ExtrapolatedColour();
  if (extrapolated && role == Qt::ToolTipRole) return ExtrapolatedNote();
  return {};
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // The unit on a line of its own; a column without one ("Состояние") is its name alone.
  const TableColumn& column = table_.columns[section];
  return ToQt(column.unit.empty() ? column.name : column.name + "\n" + column.unit);
}

}  // namespace mirelt
