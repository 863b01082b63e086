#include <algorithm>
#include <cstddef>

#include "tables/characters.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

std::string Joined(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    line += fields[i];
  }
  return line;
}

std::string CsvField(const std::string& field, char separator, bool quoteAlways) {
  if (!quoteAlways &&
      field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
    return field;
  }
  std::string quoted = "\"";
  for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

}  // namespace

std::string TabSeparated(const Cells& cells) {
  std::string text;
  for (const auto& row : cells) text += Joined(row, '\t') + '\n';
  return text;
}

char CsvSeparator(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string CommaSeparated(const Cells& cells, char decimalSeparator) {
  const char separator = CsvSeparator(decimalSeparator);
  std::string text;
  for (const auto& row : cells) {
    std::vector<std::string> fields;
    for (const std::string& cell : row) {
      fields.push_back(CsvField(cell, separator, decimalSeparator == ','));
    }
    text += Joined(fields, separator) + "\r\n";
  }
  return text;
}

std::string AlignedColumns(const Cells& cells, const std::vector<bool>& alignRight) {
  std::vector<std::size_t> widths;
  for (const auto& row : cells) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], CharacterCount(row[i]));
  }
  std::string text;
  for (const auto& row : cells) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::string padding(widths[i] - CharacterCount(row[i]), ' ');
      const bool right = i < alignRight.size() && alignRight[i];
      if (i > 0) line += "  ";
      line += right ? padding + row[i] : row[i] + padding;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

}  // namespace mirelt
