#pragma once

// mirelt-cli without its process: one command line in, its output, messages and exit status
// out.

#include <ostream>

namespace mirelt {

// Parses the command line and carries it out: results, --help and --version go to `out`,
// messages to `err`. Returns the exit status: 0 done, 1 a value refused (see Run), 2 a usage
// error or a table beyond its limits. Needs the property objects.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace mirelt
