#pragma once

// Rows of test tables carry a name; it names the test and stands for the row in listings.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace mirelt {

struct TableCase {
  const char* name;
};

template <std::derived_from<TableCase> Case>
void PrintTo(const Case& row, std::ostream* out) {
  *out << row.name;
}

struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace mirelt
