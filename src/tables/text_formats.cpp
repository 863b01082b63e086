#include <algorithm>
#include <cstddef>

#include "tables/characters.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

std::vector<std::string_view> Fields(const std::vector<std::string>& row) {
  return {row.begin(), row.end()};
}

void AppendCsvField(std::string& text, std::string_view field, char separator, bool quoteAlways) {
  const char special[] = {separator, '"', '\r', '\n'};
  if (!quoteAlways && field.find_first_of(std::string_view(special, std::size(special))) ==
                          std::string_view::npos) {
    text += field;
    return;
  }
  text += '"';
  for (const char c : field) {
    text += c;
    if (c == '"') text += '"';
  }
  text += '"';
}

}  // namespace

void AppendTabSeparatedLine(std::string& text, std::span<const std::string_view> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += '\t';
    text += fields[i];
  }
  text += '\n';
}

std::string TabSeparated(const Cells& cells) {
  std::string text;
  for (const auto& row : cells) AppendTabSeparatedLine(text, Fields(row));
  return text;
}

char CsvSeparator(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

void AppendCommaSeparatedLine(std::string& text, std::span<const std::string_view> fields,
                              char decimalSeparator) {
  const char separator = CsvSeparator(decimalSeparator);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += separator;
    AppendCsvField(text, fields[i], separator, decimalSeparator == ',');
  }
  text += "\r\n";
}

std::string CommaSeparated(const Cells& cells, char decimalSeparator) {
  std::string text;
  for (const auto& row : cells) AppendCommaSeparatedLine(text, Fields(row), decimalSeparator);
  return text;
}

void WidenColumns(std::vector<std::size_t>& widths, std::span<const std::string_view> fields) {
  widths.resize(std::max(widths.size(), fields.size()));
  for (std::size_t i = 0; i < fields.size(); ++i)
    widths[i] = std::max(widths[i], CharacterCount(fields[i]));
}

void AppendAlignedLine(std::string& text, std::span<const std::string_view> fields,
                       std::span<const std::size_t> widths, const std::vector<bool>& alignRight) {
  const std::size_t start = text.size();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t padding = widths[i] - CharacterCount(fields[i]);
    const bool right = i < alignRight.size() && alignRight[i];
    if (i > 0) text += "  ";
    if (right) text.append(padding, ' ');
    text += fields[i];
    if (!right) text.append(padding, ' ');
  }
  // Blanks that end the line (a line of blanks alone included) are dropped.
  const std::size_t last = text.find_last_not_of(' ');
  text.resize(last == std::string::npos || last < start ? start : last + 1);
  text += '\n';
}

std::string AlignedColumns(const Cells& cells, const std::vector<bool>& alignRight) {
  std::vector<std::size_t> widths;
  for (const auto& row : cells) WidenColumns(widths, Fields(row));
  std::string text;
  for (const auto& row : cells) AppendAlignedLine(text, Fields(row), widths, alignRight);
  return text;
}

}  // namespace mirelt
