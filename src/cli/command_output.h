#pragma once

// What every command writes: its cells in the requested format, or a refused value's message.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace mirelt {

using Cells = std::vector<std::vector<std::string>>;

// The cells in the requested format, after the byte-order mark when asked.
void WriteCells(const Cells& cells, const CliRequest& request, const std::vector<bool>& alignRight,
                std::ostream& out);

// A value not given, not a number or out of range: the message, then what the command line may
// do about it. Returns the exit status, 1.
int ValueRefused(std::string_view message, std::string_view hint, std::ostream& err);

}  // namespace mirelt
