#include "cli/table_output.h"

#include <cstddef>
#include <span>
#include <string_view>

#include "cli/number_texts.h"
#include "equations/equations.h"

namespace mirelt {
namespace {

// Each row's texts made in buffers that the next row reuses.
class LineWriter {
 public:
  LineWriter(const SaturationRows& rows, const CliRequest& request, std::ostream& out)
      : rows_(rows),
        request_(request),
        out_(out),
        texts_(rows.Columns().size() - 1),
        fields_(rows.Columns().size()),
        alignRight_(rows.Columns().size(), true) {
    for (const TableColumn& column : rows.Columns()) headings_.push_back(ColumnHeading(column));
    if (!request.header) return;
    fields_.assign(headings_.begin(), headings_.end());
    WidenColumns(widths_, fields_);
  }

  // The byte-order mark and the header: the lines before the first row.
  void Begin() {
    if (request_.byteOrderMark) out_ << kUtf8ByteOrderMark;
    if (!request_.header) return;
    fields_.assign(headings_.begin(), headings_.end());
    WriteLine();
  }

  // Aligned text: the columns as wide as this row needs.
  void Widen(std::size_t row, std::span<const double> values) {
    MakeTexts(row, values);
    WidenColumns(widths_, fields_);
  }

  void Write(std::size_t row, std::span<const double> values) {
    MakeTexts(row, values);
    WriteLine();
  }

 private:
  void MakeTexts(std::size_t row, std::span<const double> values) {
    fields_[0] = rows_.KnownTexts()[row];
    for (std::size_t i = 0; i < values.size(); ++i) {
      texts_[i] = request_.fullPrecision ? ShortestText(values[i], request_.decimalSeparator)
                                         : rows_.ValueText(i, values[i]);
      fields_[i + 1] = texts_[i];
    }
  }

  void WriteLine() {
    line_.clear();
    switch (request_.format) {
      case OutputFormat::kCsv:
        AppendCommaSeparatedLine(line_, fields_, request_.decimalSeparator);
        break;
      case OutputFormat::kTsv:
        AppendTabSeparatedLine(line_, fields_);
        break;
      case OutputFormat::kText:
        AppendAlignedLine(line_, fields_, widths_, alignRight_);
        break;
    }
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
  }

  const SaturationRows& rows_;
  const CliRequest& request_;
  std::ostream& out_;
  std::vector<std::string> headings_;
  std::vector<std::string> texts_;        // a row's values
  std::vector<std::string_view> fields_;  // the line: a known value or the headings, and texts_
  const std::vector<bool> alignRight_;
  std::vector<std::size_t> widths_;
  std::string line_;
};

}  // namespace

WrittenTable WriteTable(const TableRequest& table, const CliRequest& request, std::ostream& out) {
  const SaturationRows rows(table);
  if (rows.Error()) return {rows.Error(), {}, {}};
  LineWriter lines(rows, request, out);
  // Aligned text needs every column's width before its first line.
  const bool aligned = request.format == OutputFormat::kText;
  const std::size_t count = rows.KnownTexts().size();
  const std::size_t perRow = rows.Columns().size() - 1;
  std::vector<double> values(aligned ? count * perRow : perRow);
  const auto valuesOf = [&](std::size_t row) {
    return std::span<double>(values).subspan(aligned ? row * perRow : 0, perRow);
  };
  std::vector<bool> inRange(count);
  WrittenTable written;
  if (!aligned) lines.Begin();
  for (std::size_t row = 0; row < count; ++row) {
    const std::optional<double> pressure = rows.Compute(row, valuesOf(row));
    const std::string& known = rows.KnownTexts()[row];
    if (!pressure) {
      written.leftOut.push_back(known);
      continue;
    }
    inRange[row] = true;
    if (!written.firstExtrapolated && BeyondRegions1And2(*pressure)) {
      written.firstExtrapolated = known;
    }
    if (aligned) {
      lines.Widen(row, valuesOf(row));
    } else {
      lines.Write(row, valuesOf(row));
    }
  }
  if (!aligned) return written;
  lines.Begin();
  for (std::size_t row = 0; row < count; ++row) {
    if (inRange[row]) lines.Write(row, valuesOf(row));
  }
  return written;
}

}  // namespace mirelt
