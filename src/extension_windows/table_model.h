#pragma once

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <string>
#include <vector>

#include "tables/tables.h"

namespace mirelt {

// A saturation table for a view: a column per property, headed by its name and unit on two
// lines; the numbers to the right. Read-only.
class TTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetTable(SaturationTable table);
  const SaturationTable& Table() const { return table_; }

  // The row whose text in `column` has the most characters (the first of them): the widest
  // cell, for a view that fits the column without measuring every row.
  int LongestRow(int column) const { return longestRows_[column]; }

  // The cells of `selected` as a block: every row and column that holds one, in order, a cell
  // between them that is not selected left empty; headed by "name, unit" when `withHeader`.
  std::vector<std::vector<std::string>> SelectedCells(const QModelIndexList& selected,
                                                      bool withHeader) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  SaturationTable table_;
  std::vector<int> longestRows_;
};

}  // namespace mirelt
