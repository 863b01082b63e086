#pragma once

// The output of `mirelt-cli table`, written line by line as the rows are computed.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "tables/tables.h"

namespace mirelt {

struct WrittenTable {
  std::optional<std::string> error;  // a refused request: nothing was written
  std::vector<std::string> leftOut;  // the known values out of range, in order
  // The known value of the first row that is an extrapolation (BeyondRegions1And2).
  std::optional<std::string> firstExtrapolated;
};

// Computes the table and writes its rows in the requested format, after the byte-order mark
// when asked. Only aligned text keeps anything of every row: their values, for the widths.
WrittenTable WriteTable(const TableRequest& table, const CliRequest& request, std::ostream& out);

}  // namespace mirelt
