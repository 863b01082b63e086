#include <utility>

#include "tables/tables.h"

namespace mirelt {

TableOutcome BuildSaturationTable(const TableRequest& request) {
  GridOutcome grid =
      KnownValueTexts(request.from, request.to, request.step, request.decimalSeparator);
  if (grid.error) return {grid.error, {}};

  const PropertyEntry& known = (*PropertyList)[request.knownIndex];
  const BorrowedProperties borrowed(request.knownIndex, request.inUnit);
  TableOutcome outcome;
  SaturationTable& table = outcome.table;
  table.columns.push_back({known.Name, request.inUnit});
  for (const std::string& name : ResultNames(known.Name)) {
    for (const PropertyEntry& entry : ResultPropertyList()) {
      if (entry.Name == name) table.columns.push_back({name, entry.Object->OutUnit});
    }
  }
  for (std::string& value : grid.values) {
    CalcOutcome result =
        CalculateRows(request.knownIndex, known.Name, value, request.decimalSeparator);
    if (result.Error) {
      table.leftOut.push_back(std::move(value));
      continue;
    }
    table.pressures.push_back(result.Pressure);
    table.values.push_back(std::move(result.Values));
    table.extrapolated.push_back(std::move(result.Extrapolated));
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
