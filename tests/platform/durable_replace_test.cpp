#include "platform/durable_replace.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <string>
#include <vector>

#include "scratch_dir_test_base.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "[A]\nKey=old\n; notes of the user's own\n";
const std::string kNew = "[A]\nKey=new\n; notes of the user's own\nOther=1\n";

int Fail(int error) {
  errno = error;
  return -1;
}

bool IsDirectory(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

class ReplaceFileContentsTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    WriteBytes(File(), kOld);
  }
  fs::path File() const { return Path("test.ini"); }
};

struct FailureCase : TableCase {
  std::function<void(FileWriteCalls&)> fail;
};

class ReplaceFileContentsFailureTest : public ReplaceFileContentsTest,
                                       public testing::WithParamInterface<FailureCase> {};

TEST_P(ReplaceFileContentsFailureTest, KeepsEveryOldByteAndNoTemporaryFile) {
  FileWriteCalls calls;
  GetParam().fail(calls);
  EXPECT_FALSE(ReplaceFileContents(File(), kNew, calls));
  EXPECT_EQ(ReadBytes(File()), kOld);
  EXPECT_EQ(Names(), std::set<std::string>{"test.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileContentsFailureTest,
    testing::Values(
        FailureCase{{"DiskFullAtOnce"},
                    [](FileWriteCalls& calls) {
                      calls.write = [](int, const void*, std::size_t) { return Fail(ENOSPC); };
                    }},
        FailureCase{{"DiskFullHalfway"},
                    [](FileWriteCalls& calls) {
                      calls.write = [first = true](int fd, const void* data,
                                                   std::size_t size) mutable -> ssize_t {
                        if (!first) return Fail(ENOSPC);
                        first = false;
                        return ::write(fd, data, size / 2);
                      };
                    }},
        FailureCase{{"NothingWritten"},
                    [](FileWriteCalls& calls) {
                      calls.write = [](int, const void*, std::size_t) { return ssize_t{0}; };
                    }},
        FailureCase{{"FileSyncFails"},
                    [](FileWriteCalls& calls) { calls.fsync = [](int) { return Fail(EIO); }; }},
        FailureCase{{"RenameFails"},
                    [](FileWriteCalls& calls) {
                      calls.rename = [](const char*, const char*) { return Fail(EXDEV); };
                    }}),
    CaseName());

TEST_F(ReplaceFileContentsTest, SyncsTheFileBeforeTheRenameAndTheDirectoryAfterIt) {
  std::vector<std::string> steps;
  FileWriteCalls calls;
  calls.write = [&](int fd, const void* data, std::size_t size) {
    steps.push_back("write");
    return ::write(fd, data, size);
  };
  calls.fsync = [&](int fd) {
    steps.push_back(IsDirectory(fd) ? "sync directory" : "sync file");
    return ::fsync(fd);
  };
  calls.rename = [&](const char* from, const char* to) {
    steps.push_back("rename");
    return std::rename(from, to);
  };
  EXPECT_TRUE(ReplaceFileContents(File(), kNew, calls));
  EXPECT_EQ(steps, (std::vector<std::string>{"write", "sync file", "rename", "sync directory"}));
  EXPECT_EQ(ReadBytes(File()), kNew);
  EXPECT_EQ(Names(), std::set<std::string>{"test.ini"});
}

TEST_F(ReplaceFileContentsTest, InterruptedWriteIsRepeated) {
  FileWriteCalls calls;
  calls.write = [interrupted = false](int fd, const void* data, std::size_t size) mutable {
    if (interrupted) return ::write(fd, data, size);
    interrupted = true;
    return static_cast<ssize_t>(Fail(EINTR));
  };
  EXPECT_TRUE(ReplaceFileContents(File(), kNew, calls));
  EXPECT_EQ(ReadBytes(File()), kNew);
}

// The content is in place, but its name might not survive a power cut: that is a failure,
// unless the file system cannot sync a directory at all.
TEST_F(ReplaceFileContentsTest, DirectorySyncFailureIsReported) {
  for (const int error : {EIO, EINVAL}) {
    WriteBytes(File(), kOld);
    FileWriteCalls calls;
    calls.fsync = [error](int fd) { return IsDirectory(fd) ? Fail(error) : ::fsync(fd); };
    EXPECT_EQ(ReplaceFileContents(File(), kNew, calls), error == EINVAL) << error;
    EXPECT_EQ(ReadBytes(File()), kNew);
  }
}

TEST_F(ReplaceFileContentsTest, NewFileGetsTheUsualPermissions) {
  const mode_t before = ::umask(027);
  EXPECT_TRUE(ReplaceFileContents(Path("new.ini"), kNew));
  ::umask(before);
  EXPECT_EQ(fs::status(Path("new.ini")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ReplaceFileContentsTest, FileWithoutWriteBitsIsRefused) {
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(ReplaceFileContents(File(), kNew));
  EXPECT_EQ(ReadBytes(File()), kOld);
  EXPECT_EQ(Names(), std::set<std::string>{"test.ini"});
}

TEST_F(ReplaceFileContentsTest, SymlinkLoopIsRefused) {
  fs::create_symlink("b.ini", Path("a.ini"));
  fs::create_symlink("a.ini", Path("b.ini"));
  EXPECT_FALSE(ReplaceFileContents(Path("a.ini"), kNew));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path("a.ini"))));
}

// Neither opened nor replaced: the rename would put a regular file in the place of the pipe,
// the socket, the device or the directory.
struct NotRegularCase : TableCase {
  std::function<void(const fs::path&)> make;
};

class ReplaceFileContentsNotRegularTest : public ReplaceFileContentsTest,
                                          public testing::WithParamInterface<NotRegularCase> {};

TEST_P(ReplaceFileContentsNotRegularTest, IsRefusedAndLeftAsItIs) {
  const fs::path target = Path("target");
  GetParam().make(target);
  const auto type = fs::symlink_status(target).type();
  const auto names = Names();
  EXPECT_FALSE(ReplaceFileContents(target, kNew));
  EXPECT_EQ(fs::symlink_status(target).type(), type);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Names(), names);
}

void MakeFifo(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0); }

void MakeSocket(const fs::path& file) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(file.string().size(), sizeof address.sun_path);
  file.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileContentsNotRegularTest,
    testing::Values(
        NotRegularCase{{"Fifo"}, MakeFifo},
        NotRegularCase{{"SymlinkToFifo"},
                       [](const fs::path& file) {
                         MakeFifo(file.parent_path() / "pipe");
                         fs::create_symlink("pipe", file);
                       }},
        NotRegularCase{{"SymlinkToDevNull"},
                       [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
        NotRegularCase{{"Socket"}, MakeSocket},
        NotRegularCase{{"Directory"},
                       [](const fs::path& file) { fs::create_directory(file); }}),
    CaseName());

// The longest name a directory takes can be saved: the temporary name is cut to fit, before a
// whole UTF-8 character, and still shows whose it is.
struct LongNameCase : TableCase {
  std::string file;
  std::size_t kept;  // bytes of the name the temporary name starts with
};

class ReplaceFileContentsLongNameTest : public ReplaceFileContentsTest,
                                        public testing::WithParamInterface<LongNameCase> {};

TEST_P(ReplaceFileContentsLongNameTest, SavesThroughATemporaryNameThatFits) {
  const std::string& name = GetParam().file;
  std::string temporary;
  FileWriteCalls calls;
  calls.rename = [&](const char* from, const char* to) {
    temporary = fs::path(from).filename().string();
    return std::rename(from, to);
  };
  ASSERT_TRUE(ReplaceFileContents(Path(name), kNew, calls));
  EXPECT_EQ(ReadBytes(Path(name)), kNew);
  EXPECT_EQ(Names(), (std::set<std::string>{"test.ini", name}));
  EXPECT_EQ(temporary.size(), GetParam().kept + 7) << temporary;
  EXPECT_EQ(temporary.substr(0, GetParam().kept + 1), name.substr(0, GetParam().kept) + ".");
}

std::string Cyrillic(std::size_t letters) {
  std::string text;
  for (std::size_t i = 0; i < letters; ++i) text += "д";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileContentsLongNameTest,
    testing::Values(LongNameCase{{"Short"}, "new.ini", 7},
                    LongNameCase{{"LongestWithWholeName"}, std::string(248, 'a'), 248},
                    LongNameCase{{"OneByteLonger"}, std::string(249, 'a'), 248},
                    LongNameCase{{"Longest"}, std::string(255, 'a'), 248},
                    LongNameCase{{"LongestCyrillic"}, "x" + Cyrillic(127), 247}),
    CaseName());

}  // namespace
}  // namespace mirelt
