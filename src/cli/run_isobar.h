#pragma once

// mirelt-cli isobar: the table of the states of one pressure over a range of temperatures.

#include <ostream>

#include "cli/command_line.h"

namespace mirelt {

// 0 done; 1 the pressure or a field of the grid not given, not a number or out of range, or a
// temperature of the grid outside IF97; 2 a grid beyond the limits of a table. The table goes
// to `out`, messages and warnings to `err`.
int RunIsobar(const CliRequest& request, std::ostream& out, std::ostream& err);

}  // namespace mirelt
