#include "equations/equations.h"
#include "tables/tables.h"

namespace mirelt {

SaturationRows::SaturationRows(const TableRequest& request)
    : request_(request),
      borrowed_(request.knownIndex, request.inUnit),
      grid_(KnownValueTexts(request.from, request.to, request.step, request.decimalSeparator)) {
  if (grid_.error) return;
  const PropertyEntry& known = (*PropertyList)[request.knownIndex];
  columns_.push_back({known.Name, request.inUnit});
  for (const PropertyEntry& entry : ResultPropertyList()) {
    TSWProperty& property = *entry.Object;
    if (!property.Show || property.Name == known.Name) continue;
    columns_.push_back({entry.Name, property.OutUnit});
    shown_.push_back(&property);
  }
}

std::optional<double> SaturationRows::Compute(std::size_t row, std::span<double> values) const {
  const PressureOutcome saturation =
      SaturationPressureFor(request_.knownIndex, grid_.values[row], request_.decimalSeparator);
  if (saturation.error) return std::nullopt;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    shown_[i]->CalcValue(saturation.pressure);
    values[i] = shown_[i]->Value;
  }
  return saturation.pressure;
}

std::string SaturationRows::ValueText(std::size_t index, double value) const {
  const TSWProperty& property = *shown_[index];
  return FloatToStrF(value, property.Precision, property.Digits, request_.decimalSeparator);
}

bool SaturationRows::Extrapolated(std::size_t index, double pressure) const {
  return BeyondRegions1And2(pressure) &&
         RestsOnRegions1And2(*(*PropertyList)[request_.knownIndex].Object, *shown_[index]);
}

TableOutcome BuildSaturationTable(const TableRequest& request) {
  const SaturationRows rows(request);
  if (rows.Error()) return {rows.Error(), {}};
  TableOutcome outcome;
  SaturationTable& table = outcome.table;
  table.columns = rows.Columns();
  std::vector<double> values(table.columns.size() - 1);
  for (std::size_t i = 0; i < rows.KnownTexts().size(); ++i) {
    const std::string& known = rows.KnownTexts()[i];
    const std::optional<double> pressure = rows.Compute(i, values);
    if (!pressure) {
      table.leftOut.push_back(known);
      continue;
    }
    std::vector<std::string> row{known};
    std::vector<bool> extrapolated;
    for (std::size_t j = 0; j < values.size(); ++j) {
      row.push_back(rows.ValueText(j, values[j]));
      extrapolated.push_back(rows.Extrapolated(j, *pressure));
    }
    table.rows.push_back(std::move(row));
    table.pressures.push_back(*pressure);
    table.values.push_back(values);
    table.extrapolated.push_back(std::move(extrapolated));
  }
  return outcome;
}

std::string ColumnHeading(const TableColumn& column) {
  return column.unit.empty() ? column.name : column.name + ", " + column.unit;
}

std::vector<std::vector<std::string>> TableCells(const SaturationTable& table) {
  std::vector<std::vector<std::string>> cells(1);
  for (const TableColumn& column : table.columns) cells.front().push_back(ColumnHeading(column));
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
