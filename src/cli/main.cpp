// mirelt-cli: the calculation of the main window from a command line, without a display.

#include <libintl.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string_view>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "properties/properties.h"

namespace {

// Writes all of `text` and flushes it; 0, or the errno of the write that failed.
int WriteWhole(std::FILE* stream, std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) {
    return 0;
  }
  return errno != 0 ? errno : EIO;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace mirelt;
  // The reason of a failed write in the user's language, as the rest of the message: the C
  // library's messages only. Numbers never follow the C library's locale, so no other
  // category is set; the messages come in UTF-8 whatever LC_CTYPE says.
  std::setlocale(LC_MESSAGES, "");
  bind_textdomain_codeset("libc", "UTF-8");
  // Everything is said once the work is done, so that each write is checked in one place.
  std::ostringstream out;
  std::ostringstream err;
  CreatePropertyObjects();
  int status = RunCommandLine(argc, argv, out, err);
  ReleasePropertyObjects();
  if (const int error = WriteWhole(stdout, out.view())) {
    err << WriteFailedText(std::strerror(error));
    status = 1;
  }
  // A message or warning that does not arrive is output lost as well.
  if (WriteWhole(stderr, err.view()) != 0 && status == 0) status = 1;
  return status;
}
