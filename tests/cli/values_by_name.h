#pragma once

// The rows of a single result or state as mirelt-cli writes them with --format tsv.

#include <map>
#include <sstream>
#include <string>

namespace mirelt {

// Rows of name, value and unit, by name.
inline std::map<std::string, std::string> ValuesByName(const std::string& tsv) {
  std::map<std::string, std::string> values;
  std::istringstream lines(tsv);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    values[line.substr(0, tab)] = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
  }
  return values;
}

}  // namespace mirelt
