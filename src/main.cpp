#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/application_look.h"
#include "app/main_form.h"

namespace {

constexpr std::string_view kHelp =
    "Использование: mirelt [параметр]\n"
    "Свойства воды и водяного пара на линии насыщения по IAPWS-IF97: окно программы.\n"
    "Окну нужен графический дисплей; без него запустите: xvfb-run -a mirelt.\n"
    "Те же вычисления без окна: mirelt-cli --help.\n"
    "\n"
    "Параметры:\n"
    "  -h, --help     эта справка\n"
    "  -V, --version  версия программы\n";

constexpr std::string_view kVersion = "mirelt " MIRELT_VERSION "\n";

// The answer to --help or --version, if one of them is asked.
const std::string_view* Answer(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return &kHelp;
    if (argument == "--version" || argument == "-V") return &kVersion;
  }
  return nullptr;
}

int Print(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return 0;
  }
  std::fprintf(stderr, "mirelt: не удалось записать вывод: %s\n", std::strerror(errno));
  return 1;
}

const char* programPath = "mirelt";

// Without a display the window cannot open: say so and how to run it under a virtual one.
[[noreturn]] void NoDisplay(const QByteArray& display) {
  if (display.isEmpty()) {
    std::fprintf(stderr, "mirelt: нет дисплея для окна; без него запустите: xvfb-run -a %s\n",
                 programPath);
  } else {
    std::fprintf(stderr, "mirelt: дисплей «%s» недоступен; без него запустите: xvfb-run -a %s\n",
                 display.constData(), programPath);
  }
  std::fflush(stderr);
  std::_Exit(1);
}

QByteArray DisplayName() {
  return qEnvironmentVariableIsEmpty("DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : qgetenv("DISPLAY");
}

QtMessageHandler qtMessages = nullptr;

// While the application object starts: Qt's failure to reach the display would abort the
// program; its other messages pass as they are, since they name the cause.
void NoDisplayInsteadOfAbort(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (type == QtFatalMsg) NoDisplay(DisplayName());
  qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::string_view* answer = Answer(argc, argv)) return Print(*answer);
  if (argc > 0) programPath = argv[0];
  if (DisplayName().isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) NoDisplay({});
  mirelt::SetApplicationLook();
  qtMessages = qInstallMessageHandler(NoDisplayInsteadOfAbort);
  QApplication application(argc, argv);
  qInstallMessageHandler(qtMessages);
  mirelt::LoadQtTranslations();
  mirelt::TMainForm mainForm;
  mainForm.show();
  return application.exec();
}
