#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/file_lock.h"
#include "platform/private_profile.h"
#include "platform/settings.h"
#include "scratch_dir_test_base.h"

// Saves of several windows, in one process or several, and saves killed halfway.
namespace mirelt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Two windows' settings that differ in every key.
TSettings FirstWindow() {
  TSettings settings;
  settings.HelpFile = "Mirelt.hlp";
  return settings;
}

TSettings SecondWindow() {
  TSettings settings = FirstWindow();
  settings.Sound = false;
  settings.Hints = false;
  settings.Properties = false;
  settings.Units = 1;
  for (const auto& [key, field] : kShowKeys) settings.*field = !(settings.*field);
  return settings;
}

class SettingsConcurrencyTest : public ScratchDirTest {
 protected:
  fs::path File() const { return Path("Mirelt.ini"); }

  // The temporary files beside the settings file.
  std::set<std::string> Temporaries() const {
    std::set<std::string> names = Names();
    names.erase("Mirelt.ini");
    names.erase("Mirelt.ini.lock");
    return names;
  }
};

// Each key is its own read-modify-replace: without one lock around the whole save the file
// would end with some keys of each window.
TEST_F(SettingsConcurrencyTest, SavesAtTheSameMomentLeaveOneWindowsSettings) {
  constexpr int kRounds = 10;
  const TSettings first = FirstWindow();
  const TSettings second = SecondWindow();
  // The test thread takes part in both, so that it reads between the rounds.
  std::barrier start(3);
  std::barrier done(3);
  // A save that waited for the lock longer than its patience (a very slow disk) is refused;
  // that is no mix, but it must not end the test program.
  std::atomic<int> refused = 0;
  const auto saver = [&](const TSettings& settings) {
    for (int round = 0; round < kRounds; ++round) {
      start.arrive_and_wait();
      try {
        SaveSettings(settings, File());
      } catch (const EIniFileException&) {
        ++refused;
      }
      done.arrive_and_wait();
    }
  };
  std::thread one(saver, std::cref(first));
  std::thread two(saver, std::cref(second));
  int mixed = 0;
  for (int round = 0; round < kRounds; ++round) {
    start.arrive_and_wait();
    done.arrive_and_wait();
    const TSettings saved = ReadSettings(File());
    if (saved != first && saved != second) ++mixed;
  }
  one.join();
  two.join();
  EXPECT_EQ(mixed, 0) << "rounds that mixed the two windows' settings, of " << kRounds;
  EXPECT_LT(refused, kRounds) << "the saves hardly ever met";
  EXPECT_TRUE(Temporaries().empty());
}

// Another instance is in the middle of its save: its temporary file is not touched, and a
// save that cannot have the lock within a second says so instead of waiting.
TEST_F(SettingsConcurrencyTest, SaveThatCannotHaveTheLockIsRefused) {
  const std::string before = "[Configuration]\nSound=0\n";
  WriteBytes(File(), before);
  WriteBytes(Path("Mirelt.ini.Tq7Zx2"), "[Configuration]\nSound=");
  const ExclusiveFileLock other(Path("Mirelt.ini.lock"), 0ms);
  ASSERT_TRUE(other.locked());
  try {
    SaveSettings(TSettings{}, File());
    ADD_FAILURE() << "the save went through";
  } catch (const EIniFileException& error) {
    EXPECT_EQ(error.what(), "Не удалось записать файл " + File().string());
  }
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(Temporaries(), std::set<std::string>{"Mirelt.ini.Tq7Zx2"});
}

// A process killed during its save: the lock is free again, and the next save removes the
// temporary file it left.
TEST_F(SettingsConcurrencyTest, NextSaveRemovesWhatAKilledSaveLeft) {
  SaveSettings(FirstWindow(), File());
  std::mt19937 random(20240522);
  for (int attempt = 0; attempt < 300 && Temporaries().empty(); ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (;;) SaveSettings(SecondWindow(), File());
      } catch (...) {
      }
      ::_exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  }
  ASSERT_FALSE(Temporaries().empty()) << "no save was killed before its rename";

  SaveSettings(FirstWindow(), File());
  EXPECT_TRUE(Temporaries().empty());
  EXPECT_EQ(ReadSettings(File()), FirstWindow());
}

}  // namespace
}  // namespace mirelt
