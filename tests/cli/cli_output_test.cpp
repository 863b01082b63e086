#include <gtest/gtest.h>

#include <cerrno>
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

struct OutputCase : TableCase {
  std::vector<std::string> arguments;
};

class CliOutputTest : public testing::TestWithParam<OutputCase> {};

// Output that did not arrive is said and ends with status 1, never a silent success.
TEST_P(CliOutputTest, FullDeviceIsReported) {
  const ProcessResult result = RunCli(GetParam().arguments, Sink::kFull);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, WriteFailure(ENOSPC));
}

TEST_P(CliOutputTest, ClosedOutputIsReported) {
  const ProcessResult result = RunCli(GetParam().arguments, Sink::kClosed);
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
    testing::Values(OutputCase{{"State"}, {"state", "p", "1"}},
                    OutputCase{{"Wet"}, {"wet", "p", "1", "--dryness", "0.5", "--format", "csv"}},
                    // About 2 MB: more than any buffer, so the first writes fail part-way.
                    OutputCase{{"LongTable"},
                               {"table", "p", "0,001", "10", "0,001", "--decimal-comma"}},
                    OutputCase{{"Help"}, {"--help"}}, OutputCase{{"Version"}, {"--version"}}),
    CaseName());

// A warning that cannot be written is output lost too; with nothing to say, all is well.
TEST(CliErrorOutputTest, LostWarningEndsWithStatusOne) {
  EXPECT_EQ(RunCli({"state", "p", "20"}, Sink::kCaptured, Sink::kFull).status, 1);
  EXPECT_EQ(RunCli({"state", "p", "1"}, Sink::kCaptured, Sink::kFull).status, 0);
}

}  // namespace
}  // namespace mirelt
