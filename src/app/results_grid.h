#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

#include "app/extrapolation_look.h"
#include "calculation/calculation.h"

namespace mirelt {

// The results table: three text columns (name, value, unit), never fewer than seven rows,
// 2-pixel grid lines, one selected cell, no editing.
class TResultsGrid : public QTableWidget {
 public:
  static constexpr int kMinimumRows = 7;

  explicit TResultsGrid(QWidget* parent);

  // Every cell becomes empty, then the row count is set back to seven.
  void Empty();
  // Writes the names into column 0 from row 0 on, adding rows past the seventh.
  void WriteNames(const std::vector<std::string>& names);
  // Writes name, value text and unit of each row from row 0 on, adding rows past the seventh;
  // a value that `extrapolated` marks is set apart in colour, with `note` as its tooltip.
  void WriteRows(const std::vector<ResultRow>& rows, const std::vector<bool>& extrapolated,
                 const QString& note = ExtrapolatedNote());

  // Where the user looks: the names of the rows, the scroll position and the selected cell.
  struct View {
    std::vector<QString> names;
    int scroll = 0;
    int row = 0;
    int column = 0;
  };
  View CurrentView() const;
  // Scrolls back to `view` and selects its cell again, when the rows have the same names.
  void Restore(const View& view);

  QString CellText(int row, int column) const;
  // The width of the names column, without its grid line.
  void SetNameColumnWidth(int width);
  // The width of the units column, without its grid line.
  void SetUnitColumnWidth(int width);
  int UnitColumnWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetCellText(int row, int column, const std::string& text);
};

}  // namespace mirelt
