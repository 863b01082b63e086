#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application_look.h"
#include "app/main_form.h"
#include "extension_windows/tool_window_set.h"

namespace {

constexpr std::string_view kUsage = "Использование: mirelt [параметр]\n";

constexpr std::string_view kAbout =
    "Свойства воды и водяного пара на линии насыщения по IAPWS-IF97: окно программы.\n"
    "Окну нужен графический дисплей; без него запустите: xvfb-run -a mirelt.\n"
    "Те же вычисления без окна: mirelt-cli --help.\n"
    "\n"
    "Параметры:\n"
    "  -h, --help     эта справка\n"
    "  -V, --version  версия программы\n";

constexpr std::string_view kVersion = "mirelt " MIRELT_VERSION "\n";

int Print(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return 0;
  }
  std::fprintf(stderr, "mirelt: не удалось записать вывод: %s\n", std::strerror(errno));
  return 1;
}

// The window takes no arguments, not even Qt's own (-style, -platform...: the environment
// sets those); a mistyped option would otherwise open the window as if nothing were wrong.
int Refuse(std::string_view argument) {
  std::fprintf(stderr, "mirelt: неизвестный параметр: %.*s\n%.*sПодробнее: mirelt --help\n",
               static_cast<int>(argument.size()), argument.data(), static_cast<int>(kUsage.size()),
               kUsage.data());
  return 2;
}

// The answer to the arguments when they ask for one (--help, --version) or are refused; the
// first argument decides.
std::optional<int> Answer(int argc, char* argv[]) {
  if (argc < 2) return std::nullopt;
  const std::string_view argument = argv[1];
  if (argument == "--help" || argument == "-h") return Print(std::string(kUsage).append(kAbout));
  if (argument == "--version" || argument == "-V") return Print(kVersion);
  return Refuse(argument);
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

struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};
std::vector<HeldMessage> heldMessages;

// While the application object starts: Qt's failure to reach the display would abort the
// program; our message replaces it and the English lines that lead up to it. Qt's other
// messages are held until the start succeeds.
void NoDisplayInsteadOfAbort(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (type == QtFatalMsg) NoDisplay(DisplayName());
  heldMessages.push_back(
      {type, context.file, context.line, context.function, context.category, message});
}

// Qt's message format tells a missing name (nullptr) from an empty one.
const char* NameOrNull(const QByteArray& name) {
  return name.isNull() ? nullptr : name.constData();
}

void PassHeldMessages() {
  qInstallMessageHandler(qtMessages);
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(NameOrNull(held.file), held.line, NameOrNull(held.function),
                                     NameOrNull(held.category));
    qtMessages(held.type, context, held.text);
  }
  heldMessages.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = Answer(argc, argv)) return *status;
  if (argc > 0) programPath = argv[0];
  if (DisplayName().isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) NoDisplay({});
  mirelt::SetApplicationLook();
  qtMessages = qInstallMessageHandler(NoDisplayInsteadOfAbort);
  QApplication application(argc, argv);
  PassHeldMessages();
  mirelt::LoadQtTranslations();
  mirelt::TMainForm mainForm;
  mainForm.SetToolWindows(std::make_unique<mirelt::TToolWindowSet>(mainForm));
  mainForm.show();
  return application.exec();
}
