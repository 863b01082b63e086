#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/durable_replace.h"
#include "scratch_dir_test_base.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

class LeftoverTemporariesTest : public ScratchDirTest {
 protected:
  fs::path File() const { return Path("Mirelt.ini"); }
};

// Only what mkostemp makes of "Mirelt.ini.XXXXXX" goes; every other name stays, and so does
// anything of that name that is not a regular file.
TEST_F(LeftoverTemporariesTest, RemovesOnlyTheTemporaryFilesOfTheFile) {
  WriteBytes(File(), "[Configuration]\nSound=0\n");
  const std::set<std::string> leftovers = {"Mirelt.ini.a1B2c3", "Mirelt.ini.QwErTy",
                                           "Mirelt.ini.X9z0Q1", "Mirelt.ini.zzzzz9"};
  const std::set<std::string> others = {
      "Mirelt.ini",        "Mirelt.ini.lock",   "Mirelt.ini.a1B2c",     "Mirelt.ini.a1B2c3d",
      "Mirelt.ini.a1B-c3", "Mirelt.ini.backup", "Mirelt.ini.240115",    "Other.ini.a1B2c3",
      "mirelt.ini.a1B2c3", "Mirelt.iniXa1B2c3", "Mirelt.ini.a1B2c3.tmp"};
  for (const auto& name : leftovers) WriteBytes(Path(name), "[Configuration]\n");
  for (const auto& name : others) {
    if (name != "Mirelt.ini") WriteBytes(Path(name), "mine");
  }
  fs::create_directory(Path("Mirelt.ini.dIr123"));
  fs::create_symlink("Mirelt.ini.lock", Path("Mirelt.ini.LiNk12"));

  RemoveLeftoverTemporaries(File());

  std::set<std::string> kept = others;
  kept.insert({"Mirelt.ini.dIr123", "Mirelt.ini.LiNk12"});
  EXPECT_EQ(Names(), kept);
  EXPECT_EQ(ReadBytes(Path("Mirelt.ini.backup")), "mine");
}

// A replacement writes beside the file a symlink leads to, and leaves its leftovers there.
TEST_F(LeftoverTemporariesTest, LooksBesideTheTargetOfASymlink) {
  fs::create_directory(Path("dotfiles"));
  WriteBytes(Path("dotfiles/mirelt.ini"), "[Configuration]\n");
  WriteBytes(Path("dotfiles/mirelt.ini.k3Jd9Q"), "[Configuration]\n");
  fs::create_symlink("dotfiles/mirelt.ini", File());

  RemoveLeftoverTemporaries(File());

  EXPECT_FALSE(fs::exists(Path("dotfiles/mirelt.ini.k3Jd9Q")));
  EXPECT_TRUE(fs::exists(Path("dotfiles/mirelt.ini")));
}

TEST_F(LeftoverTemporariesTest, MissingDirectoryIsNoError) {
  RemoveLeftoverTemporaries(Path("missing/Mirelt.ini"));
  EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace mirelt
