#include "cli/cli.h"

#include <variant>

#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/run.h"

namespace mirelt {

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  if (const auto* request = std::get_if<CliRequest>(&commandLine)) return Run(*request, out, err);
  if (const auto* error = std::get_if<UsageError>(&commandLine)) {
    err << UsageErrorText(error->message);
    return 2;
  }
  if (std::holds_alternative<HelpRequest>(commandLine)) {
    out << HelpText();
  } else {
    out << kVersionText << '\n';
  }
  return 0;
}

}  // namespace mirelt
