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

// This process's environment with each "NAME=value" of `changes` in place of NAME's entry.
inline std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('=') + 1);
    bool changed = false;
    for (const std::string& change : changes) changed = changed || change.starts_with(name);
    if (!changed) entries.push_back(text);
  }
  entries.insert(entries.end(), changes.begin(), changes.end());
  return entries;
}

inline ProcessResult RunProcess(const std::string& program,
                                const std::vector<std::string>& arguments,
                                Sink out = Sink::kCaptured, Sink err = Sink::kCaptured,
                                const std::vector<std::string>& environment = {}) {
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
  std::vector<std::string> entries = ChangedEnvironment(environment);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  ProcessResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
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
                            Sink err = Sink::kCaptured,
                            const std::vector<std::string>& environment = {}) {
  return RunProcess(MIRELT_CLI_PATH, arguments, out, err, environment);
}

}  // namespace mirelt
