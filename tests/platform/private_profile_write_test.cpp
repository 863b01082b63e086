/*
 * Checks what TIniFile leaves on disk after a write, byte for byte, and how it refuses one.
 * WriteError turns the exception of a refused write into text to compare, and Names from the
 * scratch directory shows whether a temporary file stayed behind. The edit table then sets the
 * same key to the same value in many starting files, which fixes where a key or section goes and
 * which line end it gets.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/private_profile.h"
#include "scratch_dir_test_base.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

// The text of the exception a write throws; empty when it throws none.
std::string WriteError(const fs::path& file) {
  try {
    TIniFile(file).WriteString("A", "Key", "new");
  } catch (const EIniFileException& error) {
    return error.what();
  }
  return "";
}

class IniFileWriteTest : public ScratchDirTest {};

TEST_F(IniFileWriteTest, CreatesMissingFileAndLeavesNoTemporaryFile) {
  TIniFile(Path("test.ini")).WriteString("A", "Key", "new");
  EXPECT_EQ(ReadBytes(Path("test.ini")), "[A]\nKey=new\n");
  // A lone WriteString leaves no lock file either, unlike SaveSettings, which leaves
  // Mirelt.ini.lock beside its file.
  EXPECT_EQ(Names(), std::set<std::string>{"test.ini"});
}

TEST_F(IniFileWriteTest, NumbersAreDecimalAndFlagsOneOrZero) {
  TIniFile ini(Path("test.ini"));
  ini.WriteInteger("A", "Negative", -42);
  ini.WriteInteger("A", "Largest", 2147483647);
  ini.WriteBool("A", "On", true);
  ini.WriteBool("A", "Off", false);
  // Keys stand in the order of the calls, since each write after the first finds [A] again and
  // appends to its end.
  EXPECT_EQ(ReadBytes(Path("test.ini")), "[A]\nNegative=-42\nLargest=2147483647\nOn=1\nOff=0\n");
}

TEST_F(IniFileWriteTest, KeepsPermissionBits) {
  WriteBytes(Path("test.ini"), "[A]\nKey=old\n");
  // Mode 0604 is unlike the usual 0644 or 0600 of a new file, so a replacement that did not copy
  // the bits would be noticed.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  fs::permissions(Path("test.ini"), mode);
  TIniFile(Path("test.ini")).WriteString("A", "Key", "new");
  EXPECT_EQ(fs::status(Path("test.ini")).permissions(), mode);
}

TEST_F(IniFileWriteTest, WritesThroughSymlink) {
  WriteBytes(Path("real.ini"), "[A]\nKey=old\n");
  // The link target is relative and counts from the directory of the link, not from the working
  // directory of the test.
  fs::create_symlink("real.ini", Path("link.ini"));
  TIniFile(Path("link.ini")).WriteString("A", "Key", "new");
  EXPECT_TRUE(fs::is_symlink(Path("link.ini")));
  EXPECT_EQ(ReadBytes(Path("real.ini")), "[A]\nKey=new\n");
  EXPECT_EQ(Names(), (std::set<std::string>{"link.ini", "real.ini"}));
}

TEST_F(IniFileWriteTest, SymlinkToMissingFileCreatesTheTarget) {
  // The target does not exist yet, so the link dangles; the write must create real.ini and not put
  // a regular file in place of the link.
  fs::create_symlink("real.ini", Path("link.ini"));
  TIniFile(Path("link.ini")).WriteString("A", "Key", "new");
  EXPECT_TRUE(fs::is_symlink(Path("link.ini")));
  EXPECT_EQ(ReadBytes(Path("real.ini")), "[A]\nKey=new\n");
}

// Replacing a file by a rename needs write permission on the directory, not on the file, so the
// rename alone would not respect the read-only bits.
TEST_F(IniFileWriteTest, ReadOnlyFileIsRefusedAndKept) {
  const std::string before = "[A]\nKey=old\n";
  WriteBytes(Path("test.ini"), before);
  fs::permissions(Path("test.ini"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(WriteError(Path("test.ini")), "Не удалось записать файл " + Path("test.ini").string());
  EXPECT_EQ(ReadBytes(Path("test.ini")), before);
  EXPECT_EQ(Names(), std::set<std::string>{"test.ini"});
}

TEST_F(IniFileWriteTest, MissingDirectoryIsRefused) {
  const fs::path file = Path("missing") / "test.ini";
  EXPECT_EQ(WriteError(file), "Не удалось записать файл " + file.string());
  // The write does not create the missing directory; SaveSettings does that for its own file.
  EXPECT_TRUE(Names().empty());
}

TEST_F(IniFileWriteTest, DirectoryInPlaceOfFileIsRefused) {
  fs::create_directory(Path("test.ini"));
  EXPECT_EQ(WriteError(Path("test.ini")), "Не удалось записать файл " + Path("test.ini").string());
  EXPECT_EQ(Names(), std::set<std::string>{"test.ini"});
}

struct EditCase : TableCase {
  std::string before;
  std::string after;  // once "Key" of section "A" is set to "new"
};

// An update replaces the value together with its quotes and trailing blanks but keeps the spelling
// of the key and the blanks before the value: "  KEY = old  " becomes "  KEY = new". A missing key
// goes after the last line of its section that is not blank, and a comment counts as such a line.
class IniFileEditTest : public IniFileWriteTest, public testing::WithParamInterface<EditCase> {};

TEST_P(IniFileEditTest, ChangesOnlyWhatItMust) {
  WriteBytes(Path("test.ini"), GetParam().before);
  TIniFile(Path("test.ini")).WriteString("A", "Key", "new");
  EXPECT_EQ(ReadBytes(Path("test.ini")), GetParam().after);
}

// An appended key ends like the line before it. A new section takes the line end of the first line
// of the file and is set off by one blank line unless one is there already. After "[B]\nOne=1\r"
// that blank line is a "\r", though the first line ends in "\n": a "\n" right after the "\r" would
// join it into one CRLF and no blank line would result. An unterminated last line stays so on an
// update but gets a line end before anything is appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileEditTest,
    testing::Values(
        EditCase{"EmptyFile", "", "[A]\nKey=new\n"},
        EditCase{"UpdateInPlace", "; top\n[A]\nOne=1\nKey=old\nTwo=2\n",
                 "; top\n[A]\nOne=1\nKey=new\nTwo=2\n"},
        EditCase{"UpdateKeepsSpellingAndLeadingBlanks", "[a]\n  KEY = old  \n",
                 "[a]\n  KEY = new\n"},
        EditCase{"UpdateReplacesQuotedValue", "[A]\nKey=\"old value\"\n", "[A]\nKey=new\n"},
        EditCase{"UpdateFillsEmptyValue", "[A]\nKey=\n[B]\n", "[A]\nKey=new\n[B]\n"},
        EditCase{"UpdateFirstOccurrenceOnly", "[A]\nKey=1\nKey=2\n[a]\nKey=3\n",
                 "[A]\nKey=new\nKey=2\n[a]\nKey=3\n"},
        EditCase{"UpdateKeepsUnterminatedLastLine", "[A]\nKey=old", "[A]\nKey=new"},
        EditCase{"UpdateInCrlfFile", "[A]\r\nKey=old\r\nTwo=2\r\n", "[A]\r\nKey=new\r\nTwo=2\r\n"},
        EditCase{"AppendBeforeBlankLines", "[A]\nOne=1\n\n\n[B]\nTwo=2\n",
                 "[A]\nOne=1\nKey=new\n\n\n[B]\nTwo=2\n"},
        EditCase{"AppendAfterTrailingComment", "[A]\nOne=1\n; about A\n\n[B]\n",
                 "[A]\nOne=1\n; about A\nKey=new\n\n[B]\n"},
        EditCase{"AppendToEmptySection", "[A]\n[B]\n", "[A]\nKey=new\n[B]\n"},
        EditCase{"AppendToFirstSectionOfTheName", "[A]\nOne=1\n[B]\n[A]\n",
                 "[A]\nOne=1\nKey=new\n[B]\n[A]\n"},
        EditCase{"AppendToUnterminatedLastLine", "[A]\nOne=1", "[A]\nOne=1\nKey=new\n"},
        EditCase{"KeyBeforeAnySectionIsNotInIt", "Key=old\n[A]\n", "Key=old\n[A]\nKey=new\n"},
        EditCase{"NewSectionSetOffByBlankLine", "[B]\nKey=old\n", "[B]\nKey=old\n\n[A]\nKey=new\n"},
        EditCase{"NewSectionAfterBlankLine", "[B]\nOne=1\n\n", "[B]\nOne=1\n\n[A]\nKey=new\n"},
        EditCase{"NewSectionAfterUnterminatedLine", "[B]\nOne=1", "[B]\nOne=1\n\n[A]\nKey=new\n"},
        EditCase{"CrlfFileGetsCrlfKey", "[A]\r\nOne=1\r\n\r\n[B]\r\n",
                 "[A]\r\nOne=1\r\nKey=new\r\n\r\n[B]\r\n"},
        EditCase{"CrlfFileGetsCrlfSection", "[B]\r\nOne=1\r\n",
                 "[B]\r\nOne=1\r\n\r\n[A]\r\nKey=new\r\n"},
        EditCase{"FirstLineSetsLineEnd", "[B]\nOne=1\r\n", "[B]\nOne=1\r\n\n[A]\nKey=new\n"},
        EditCase{"ByteOrderMarkKeptOnUpdate", "\xEF\xBB\xBF[A]\nKey=old\n",
                 "\xEF\xBB\xBF[A]\nKey=new\n"},
        EditCase{"ByteOrderMarkKeptOnAppend", "\xEF\xBB\xBF[A]\nOne=1\n",
                 "\xEF\xBB\xBF[A]\nOne=1\nKey=new\n"},
        EditCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "\xEF\xBB\xBF[A]\nKey=new\n"},
        EditCase{"AppendAfterLoneCrLastLine", "[A]\nOne=1\r", "[A]\nOne=1\rKey=new\r"},
        EditCase{"UpdateLoneCrLastLine", "[A]\nKey=old\r", "[A]\nKey=new\r"},
        EditCase{"NewSectionAfterLoneCrLastLine", "[B]\nOne=1\r",
                 "[B]\nOne=1\r\r[A]\nKey=new\n"},
        EditCase{"CrFileGetsCrSection", "[B]\rOne=1\r", "[B]\rOne=1\r\r[A]\rKey=new\r"},
        EditCase{"KeyEndsAsTheLineBeforeIt", "[B]\r[A]\nOne=1\n\n[C]\n",
                 "[B]\r[A]\nOne=1\nKey=new\n\n[C]\n"},
        EditCase{"OtherBytesKept",
                 "; \xCA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9 \n[A]\t\nline without equals\n"
                 "Other = \"x\" \t\n",
                 "; \xCA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9 \n[A]\t\nline without equals\n"
                 "Other = \"x\" \t\nKey=new\n"}),
    CaseName());

}  // namespace
}  // namespace mirelt
