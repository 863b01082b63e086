#include <QApplication>
#include <cstdio>

#include "app/application_look.h"
#include "app/main_form.h"

namespace {

// Without a display Qt aborts with a long message; say it in one line instead.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "mirelt: no display to open the window on; without one, run: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  mirelt::SetApplicationLook();
  QApplication application(argc, argv);
  mirelt::TMainForm mainForm;
  mainForm.show();
  return application.exec();
}
