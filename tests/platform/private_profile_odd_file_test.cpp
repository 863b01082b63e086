/*
 * Puts a FIFO, a symlink to an endless or blocking source, or an oversized file where the settings
 * file should be, and checks that TIniFile treats it as missing on reads and refuses it on writes.
 * OddFileCase carries the function that makes the odd file, and both parameterized tests call it
 * before they open the path. The last test holds the other side of the size limit, where a file
 * still reads and writes normally.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/private_profile.h"
#include "scratch_dir_test_base.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMebibyte = 1024 * 1024;

// A settings file of exactly `size` bytes whose value of "Key" in "[A]" is "old".
std::string FileOfSize(std::size_t size) {
  // The ';' opens a comment line that the padding extends, so the parsed content does not depend
  // on the size. The prefix is 13 bytes and the newline one more, so size must be at least 14.
  std::string text = "[A]\nKey=old\n;";
  text.resize(size - 1, 'x');
  return text + "\n";
}

struct OddFileCase : TableCase {
  std::function<void(const fs::path&)> make;
};

class IniFileOddFileTest : public ScratchDirTest, public testing::WithParamInterface<OddFileCase> {
 protected:
  fs::path File() const { return Path("test.ini"); }
};

// Neither blocks nor reads without end: each reads as a missing file.
TEST_P(IniFileOddFileTest, ReadsAsMissing) {
  GetParam().make(File());
  const TIniFile ini(File());
  EXPECT_EQ(ini.ReadString("A", "Key", "default"), "default");
  EXPECT_EQ(ini.ReadInteger("A", "Key", 77), 77);
}

TEST_P(IniFileOddFileTest, IsNeverWrittenOver) {
  GetParam().make(File());
  // Looks at the link itself, so a write that replaced the symlink with a regular file would show
  // up below.
  const auto type = fs::symlink_status(File()).type();
  // Bytes are read just from regular files: reading a FIFO here would block and /dev/zero has no
  // end.
  const std::string before = fs::is_regular_file(File()) ? ReadBytes(File()) : "";
  try {
    TIniFile(File()).WriteString("A", "Key", "new");
    ADD_FAILURE() << "the write went through";
  } catch (const EIniFileException& error) {
    EXPECT_EQ(error.what(), "Не удалось записать файл " + File().string());
  }
  EXPECT_EQ(fs::symlink_status(File()).type(), type);
  if (fs::is_regular_file(File())) {
    EXPECT_EQ(ReadBytes(File()), before);
  }
  for (const auto& name : Names()) EXPECT_FALSE(name.starts_with("test.ini.")) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileOddFileTest,
    testing::Values(
        OddFileCase{{"Fifo"},
                    [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        OddFileCase{{"SymlinkToDevZero"},
                    [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        OddFileCase{{"SymlinkToFifo"},
                    [](const fs::path& file) {
                      const fs::path pipe = file.parent_path() / "pipe";
                      ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
                      fs::create_symlink(pipe, file);
                    }},
        OddFileCase{{"TwoMebibyteFile"},
                    [](const fs::path& file) {
                      std::ofstream(file, std::ios::binary) << FileOfSize(2 * kMebibyte);
                    }},
        OddFileCase{{"OneByteOverAMebibyte"},
                    [](const fs::path& file) {
                      std::ofstream(file, std::ios::binary) << FileOfSize(kMebibyte + 1);
                    }}),
    CaseName());

class IniFileSizeTest : public ScratchDirTest {};

TEST_F(IniFileSizeTest, AMebibyteIsStillASettingsFile) {
  WriteBytes(Path("test.ini"), FileOfSize(kMebibyte));
  TIniFile ini(Path("test.ini"));
  EXPECT_EQ(ini.ReadString("A", "Key", "default"), "old");
  ini.WriteString("A", "Key", "new");
  EXPECT_EQ(ini.ReadString("A", "Key", "default"), "new");
}

}  // namespace
}  // namespace mirelt
