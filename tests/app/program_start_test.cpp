#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// The program run as a user starts it: the answers that need no window, and the start
// without a display.
namespace mirelt {
namespace {

struct Finished {
  QProcess::ExitStatus exit = QProcess::CrashExit;
  int status = -1;
  QString out;
  QString err;
};

// Runs the program without any display, or with `display` as DISPLAY; standard output goes
// to `outFile` when given.
Finished Start(const QStringList& arguments, const QString& display = {},
               const QString& outFile = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!outFile.isEmpty()) process.setStandardOutputFile(outFile);
  process.start(QStringLiteral(MIRELT_PATH), arguments);
  // A window that opened after all would never end by itself.
  if (!process.waitForFinished(20000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "the program did not end";
  }
  return {process.exitStatus(), process.exitCode(),
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

class AnswerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AnswerTest, HelpInRussianWithoutWindow) {
  const Finished run = Start({QString::fromLatin1(GetParam())});
  EXPECT_EQ(run.exit, QProcess::NormalExit);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.startsWith("Использование: mirelt [параметр]\n")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("  -h, --help     эта справка\n"));
  EXPECT_TRUE(run.out.contains("  -V, --version  версия программы\n"));
  EXPECT_TRUE(run.out.contains("xvfb-run -a mirelt"));
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Help, AnswerTest, ::testing::Values("--help", "-h"));

class VersionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(VersionTest, VersionWithoutWindow) {
  const Finished run = Start({QString::fromLatin1(GetParam())});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^mirelt \\d+\\.\\d+\\.\\d+\\n$"))
                  .match(run.out)
                  .hasMatch())
      << run.out.toStdString();
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Version, VersionTest, ::testing::Values("--version", "-V"));

TEST(ProgramStartTest, HelpThatCannotBeWrittenIsAnError) {
  const Finished run = Start({QStringLiteral("--help")}, {}, QStringLiteral("/dev/full"));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.startsWith("mirelt: не удалось записать вывод: ")) << run.err.toStdString();
}

// Not Qt's abort (status 134) but a message and status 1, with the same advice as before.
TEST(ProgramStartTest, WithoutDisplayMessageAndStatusOne) {
  const Finished run = Start({});
  EXPECT_EQ(run.exit, QProcess::NormalExit);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "mirelt: нет дисплея для окна; без него запустите: xvfb-run -a " MIRELT_PATH "\n");
}

TEST(ProgramStartTest, UnreachableDisplayMessageAndStatusOne) {
  const Finished run = Start({}, QStringLiteral(":999"));
  EXPECT_EQ(run.exit, QProcess::NormalExit);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Only our message: not Qt's English lines that lead up to its failure.
  EXPECT_EQ(run.err,
            "mirelt: дисплей «:999» недоступен; без него запустите: xvfb-run -a " MIRELT_PATH "\n");
}

// The window takes no arguments but these two, not even Qt's own: anything else is refused
// before the window would open (with a display that could not be reached, status 1).
class UnknownArgumentTest : public ::testing::TestWithParam<const char*> {};

TEST_P(UnknownArgumentTest, RefusedWithTheUsageAndStatusTwo) {
  const QString argument = QString::fromUtf8(GetParam());
  const Finished run = Start({argument, QStringLiteral("--help")}, QStringLiteral(":999"));
  EXPECT_EQ(run.exit, QProcess::NormalExit);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "mirelt: неизвестный параметр: " + argument +
                         "\nИспользование: mirelt [параметр]\nПодробнее: mirelt --help\n");
}

INSTANTIATE_TEST_SUITE_P(Arguments, UnknownArgumentTest,
                         ::testing::Values("--foo", "-x", "-style", "-platform", "--", "-",
                                           "Mirelt.ini", "--help=1", "параметр"));

}  // namespace
}  // namespace mirelt
