// mirelt-cli: the calculation of the main window from a command line, without a display.

#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string_view>

#include "cli/checked_output.h"
#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "properties/properties.h"

int main(int argc, char** argv) {
  using namespace mirelt;
  // The reason of a failed write in the user's language, as the rest of the message: the C
  // library's messages only. Numbers never follow the C library's locale, so no other
  // category is set; the messages come in UTF-8 whatever LC_CTYPE says.
  std::setlocale(LC_MESSAGES, "");
  bind_textdomain_codeset("libc", "UTF-8");
  // Results are written as they come, so that a long table never waits whole in memory;
  // messages are said once the work is done, after them.
  CheckedOutput results(stdout);
  std::ostream out(&results);
  std::ostringstream err;
  CreatePropertyObjects();
  int status = RunCommandLine(argc, argv, out, err);
  ReleasePropertyObjects();
  if (const int error = results.Finish()) {
    err << WriteFailedText(std::strerror(error));
    status = 1;
  }
  // A message or warning that does not arrive is output lost as well.
  if (WriteWhole(stderr, err.view()) != 0 && status == 0) status = 1;
  return status;
}
