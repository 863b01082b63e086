// mirelt-cli: the calculation of the main window from a command line, without a display.

#include <iostream>
#include <variant>

#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/run.h"
#include "properties/properties.h"

int main(int argc, char** argv) {
  using namespace mirelt;
  CreatePropertyObjects();
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  int status = 0;
  if (const auto* request = std::get_if<CliRequest>(&commandLine)) {
    status = Run(*request, std::cout, std::cerr);
  } else if (const auto* error = std::get_if<UsageError>(&commandLine)) {
    std::cerr << UsageErrorText(error->message);
    status = 2;
  } else if (std::holds_alternative<HelpRequest>(commandLine)) {
    std::cout << HelpText();
  } else {
    std::cout << kVersionText << '\n';
  }
  ReleasePropertyObjects();
  return status;
}
