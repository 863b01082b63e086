#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "scratch_dir_test_base.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileLockTest : public ScratchDirTest {
 protected:
  fs::path Lock() const { return Path("Mirelt.ini.lock"); }
};

TEST_F(FileLockTest, HeldLockKeepsOthersOutUntilReleased) {
  std::optional<ExclusiveFileLock> first(std::in_place, Lock(), 0ms);
  ASSERT_TRUE(first->locked());
  EXPECT_EQ(fs::status(Lock()).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(ExclusiveFileLock(Lock(), 0ms).locked());
  EXPECT_FALSE(ExclusiveFileLock(Lock(), 50ms).locked());
  first.reset();
  EXPECT_TRUE(ExclusiveFileLock(Lock(), 0ms).locked());
}

// Opening them could block (a pipe) or lead elsewhere (a symlink): never locked.
TEST_F(FileLockTest, LockFileThatIsNotARegularFileIsNeverLocked) {
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  WriteBytes(Path("elsewhere"), "user's file");
  fs::create_directory(Path("directory"));
  fs::create_symlink("elsewhere", Path("symlink"));
  for (const char* name : {"pipe", "directory", "symlink", "missing/lock"}) {
    EXPECT_FALSE(ExclusiveFileLock(Path(name), 0ms).locked()) << name;
  }
  EXPECT_EQ(ReadBytes(Path("elsewhere")), "user's file");
}

}  // namespace
}  // namespace mirelt
