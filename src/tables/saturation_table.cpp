#include <utility>

#include "tables/tables.h"

namespace mirelt {
namespace {

// What the table borrows of the shared objects, given back when it is done.
class BorrowedProperties {
 public:
  BorrowedProperties(TSWProperty& known, const std::string& inUnit)
      : known_(known), inUnit_(std::exchange(known.InUnit, inUnit)), errorMsg_(ErrorMsg) {
    for (const PropertyEntry& entry : *PropertyList) values_.push_back(entry.Object->Value);
  }
  BorrowedProperties(const BorrowedProperties&) = delete;
  BorrowedProperties& operator=(const BorrowedProperties&) = delete;
  ~BorrowedProperties() {
    known_.InUnit = inUnit_;
    ErrorMsg = errorMsg_;
    for (std::size_t i = 0; i < values_.size(); ++i) (*PropertyList)[i].Object->Value = values_[i];
  }

 private:
  TSWProperty& known_;
  std::string inUnit_;
  std::string errorMsg_;
  std::vector<double> values_;
};

}  // namespace

TableOutcome BuildSaturationTable(const TableRequest& request) {
  GridOutcome grid =
      KnownValueTexts(request.from, request.to, request.step, request.decimalSeparator);
  if (grid.error) return {grid.error, {}};

  const PropertyEntry& known = (*PropertyList)[request.knownIndex];
  const BorrowedProperties borrowed(*known.Object, request.inUnit);
  TableOutcome outcome;
  SaturationTable& table = outcome.table;
  table.columns.push_back({known.Name, request.inUnit});
  for (const std::string& name : ResultNames(known.Name)) {
    for (const PropertyEntry& entry : *PropertyList) {
      if (entry.Name == name) table.columns.push_back({name, entry.Object->OutUnit});
    }
  }
  for (std::string& value : grid.values) {
    const CalcOutcome result =
        CalculateRows(request.knownIndex, known.Name, value, request.decimalSeparator);
    if (result.Error) {
      table.leftOut.push_back(std::move(value));
      continue;
    }
    std::vector<std::string> row{std::move(value)};
    for (const ResultRow& cell : result.Rows) row.push_back(cell.ValueText);
    table.rows.push_back(std::move(row));
  }
  return outcome;
}

std::vector<std::vector<std::string>> TableCells(const SaturationTable& table) {
  std::vector<std::vector<std::string>> cells(1);
  for (const TableColumn& column : table.columns) {
    cells.front().push_back(column.name + ", " + column.unit);
  }
  cells.insert(cells.end(), table.rows.begin(), table.rows.end());
  return cells;
}

std::vector<std::vector<std::string>> ResultCells(const std::string& knownName,
                                                  const std::string& valueText,
                                                  const std::string& unit,
                                                  const std::vector<ResultRow>& rows) {
  std::vector<std::vector<std::string>> cells{{knownName, valueText, unit}};
  for (const ResultRow& row : rows) cells.push_back({row.Name, row.ValueText, row.OutUnit});
  return cells;
}

}  // namespace mirelt
