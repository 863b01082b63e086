#pragma once

#include <QAbstractTableModel>

#include "tables/tables.h"

namespace mirelt {

// A saturation table for a view: a column per property, headed by its name and unit on two
// lines; the numbers to the right. Read-only.
class TTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetTable(SaturationTable table);
  const SaturationTable& Table() const { return table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  SaturationTable table_;
};

}  // namespace mirelt
