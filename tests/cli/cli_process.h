#pragma once

// Runs mirelt-cli (or another program) as a separate process and collects what it says.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirelt {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Where a standard stream of the process goes: a file the test reads, a device that is always
// full, or nowhere (the descriptor closed).
enum class Sink { kCaptured, kFull, kClosed };

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void Direct(posix_spawn_file_actions_t& actions, int fd, Sink sink,
                   const std::filesystem::path& file) {
  switch (sink) {
    case Sink::kCaptured:
      posix_spawn_file_actions_addopen(&actions, fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0600);
      break;
    case Sink::kFull:
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/full", O_WRONLY, 0);
      break;
    case Sink::kClosed:
      posix_spawn_file_actions_addclose(&actions, fd);
      break;
  }
}

inline ProcessResult RunProcess(const std::string& program,
                                const std::vector<std::string>& arguments,
                                Sink out = Sink::kCaptured, Sink err = Sink::kCaptured) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string stem = "mirelt-cli-test-" + std::to_string(::getpid());
  const auto outFile = dir / (stem + ".out");
  const auto errFile = dir / (stem + ".err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  Direct(actions, 1, out, outFile);
  Direct(actions, 2, err, errFile);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ProcessResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int wait = 0;
    ::waitpid(pid, &wait, 0);
    result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadWhole(outFile);
  result.err = ReadWhole(errFile);
  std::filesystem::remove(outFile);
  std::filesystem::remove(errFile);
  return result;
}

inline ProcessResult RunCli(const std::vector<std::string>& arguments, Sink out = Sink::kCaptured,
                            Sink err = Sink::kCaptured) {
  return RunProcess(MIRELT_CLI_PATH, arguments, out, err);
}

}  // namespace mirelt
