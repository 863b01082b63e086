#include "app/table_model.h"

#include <utility>

#include "app/gui_text.h"

namespace mirelt {

void TTableModel::SetTable(SaturationTable table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int TTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int TTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant TTableModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return ToQt(table_.rows[index.row()][index.column()]);
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  const TableColumn& column = table_.columns[section];
  return ToQt(column.name + "\n" + column.unit);
}

}  // namespace mirelt
