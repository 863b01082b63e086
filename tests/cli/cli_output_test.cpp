#include <gtest/gtest.h>

#include <libintl.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli_process.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

std::string WriteFailure(int error) {
  return "mirelt-cli: не удалось записать результат: " + std::string(std::strerror(error)) + "\n";
}

// The C library's messages in English whatever the user's locale, as this process has them.
const std::vector<std::string> kEnglish{"LC_ALL=C", "LANGUAGE="};

struct OutputCase : TableCase {
  std::vector<std::string> arguments;
};

class CliOutputTest : public testing::TestWithParam<OutputCase> {};

// Output that did not arrive is said and ends with status 1, never a silent success.
TEST_P(CliOutputTest, FullDeviceIsReported) {
  const ProcessResult result = RunCli(GetParam().arguments, Sink::kFull, Sink::kCaptured, kEnglish);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, WriteFailure(ENOSPC));
}

TEST_P(CliOutputTest, ClosedOutputIsReported) {
  const ProcessResult result =
      RunCli(GetParam().arguments, Sink::kClosed, Sink::kCaptured, kEnglish);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, WriteFailure(EBADF));
}

TEST_P(CliOutputTest, WritesAllWhenItCan) {
  const ProcessResult result = RunCli(GetParam().arguments);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.out.empty());
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, CliOutputTest,
    testing::Values(
        OutputCase{{"State"}, {"state", "p", "1"}},
        OutputCase{{"Wet"}, {"wet", "p", "1", "--dryness", "0.5", "--format", "csv"}},
        // About 2 MB: more than any buffer, so the first writes fail part-way.
        OutputCase{{"LongTable"}, {"table", "p", "0,001", "10", "0,001", "--decimal-comma"}},
        // Written while its rows are computed, not after them.
        OutputCase{{"LongCsvTable"}, {"table", "p", "0.001", "10", "0.001", "--format", "csv"}},
        // About 6 MB of aligned text, written after its rows are computed.
        OutputCase{{"LongIsobar"}, {"isobar", "p", "1", "273.15", "1173.15", "0.1"}},
        OutputCase{{"Help"}, {"--help"}}, OutputCase{{"Version"}, {"--version"}}),
    CaseName());

// The reason comes in the user's language, as the rest of the message: the C library's own
// text for the error in the locale of LC_MESSAGES (a Russian one built for the tests).
TEST(CliWriteFailureTest, ReasonInTheUsersLanguage) {
  const char* locale = "ru_RU.UTF-8";
  const std::string locales = MIRELT_LOCALE_DIR;
  ::setenv("LOCPATH", locales.c_str(), 1);
  std::string russian;
  if (std::setlocale(LC_MESSAGES, locale) != nullptr) {
    const char* codeset = bind_textdomain_codeset("libc", nullptr);
    bind_textdomain_codeset("libc", "UTF-8");
    russian = std::strerror(ENOSPC);
    bind_textdomain_codeset("libc", codeset);
  }
  std::setlocale(LC_MESSAGES, "C");
  ::unsetenv("LOCPATH");
  if (russian.empty() || russian == std::strerror(ENOSPC)) {
    GTEST_SKIP() << "no Russian messages of the C library (Debian: libc-l10n)";
  }
  // The numbers stay as they are: only the messages follow the locale.
  const std::string all = "LC_ALL=" + std::string(locale);
  const std::string messages = "LC_MESSAGES=" + std::string(locale);
  for (const auto& user :
       {std::vector<std::string>{all}, std::vector<std::string>{"LC_ALL=", messages}}) {
    SCOPED_TRACE(user.back());
    std::vector<std::string> environment{"LOCPATH=" + locales, "LANGUAGE="};
    environment.insert(environment.end(), user.begin(), user.end());
    const ProcessResult result =
        RunCli({"state", "p", "1,5", "--decimal-comma"}, Sink::kFull, Sink::kCaptured, environment);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "mirelt-cli: не удалось записать результат: " + russian + "\n");
    EXPECT_NE(russian.find("\xD0"), std::string::npos) << "Cyrillic letters";
    EXPECT_EQ(
        RunCli({"state", "p", "1.5", "--show", "T"}, Sink::kCaptured, Sink::kCaptured, environment)
            .out,
        "Температура  471.45000  К\n");
  }
}

// A warning that cannot be written is output lost too; with nothing to say, all is well.
TEST(CliErrorOutputTest, LostWarningEndsWithStatusOne) {
  EXPECT_EQ(RunCli({"state", "p", "20"}, Sink::kCaptured, Sink::kFull).status, 1);
  EXPECT_EQ(RunCli({"state", "p", "1"}, Sink::kCaptured, Sink::kFull).status, 0);
}

}  // namespace
}  // namespace mirelt
