#pragma once

// mirelt-cli point: a single-phase or wet state from the pressure and the temperature,
// enthalpy or entropy.

#include <ostream>

#include "cli/command_line.h"

namespace mirelt {

// 0 done; 1 a value not given, not a number or outside IF97. The rows go to `out`, messages
// and warnings to `err`.
int RunPoint(const CliRequest& request, std::ostream& out, std::ostream& err);

}  // namespace mirelt
