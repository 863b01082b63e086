#pragma once

// Carrying out a request of mirelt-cli: the calculation, its output and its exit status.

#include <ostream>

#include "cli/command_line.h"

namespace mirelt {

// 0 done; 1 a value not given, not a number or out of range (in a table: any); 2 a table
// beyond its limits. Results go to `out`, messages to `err`.
int Run(const CliRequest& request, std::ostream& out, std::ostream& err);

}  // namespace mirelt
