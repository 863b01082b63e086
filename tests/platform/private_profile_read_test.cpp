/*
 * Writes small settings files byte by byte and checks what TIniFile reads back as text, integer or
 * flag. IniWith puts the bytes into test.ini in the scratch directory and returns a reader for it,
 * and the parameterized fixtures build on it with tables of file text and expected result. The
 * caller's default is the signal for "not found" or "not a number", so the tables choose defaults
 * that cannot be mistaken for a parsed value where that matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/private_profile.h"
#include "scratch_dir_test_base.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

class IniFileReadTest : public ScratchDirTest {
 protected:
  // Rewrites the same test.ini on each call, so a test that calls it twice replaces its first
  // file.
  TIniFile IniWith(const std::string& bytes) {
    WriteBytes(Path("test.ini"), bytes);
    return TIniFile(Path("test.ini"));
  }
};

TEST_F(IniFileReadTest, MissingFileGivesDefaultsAndStaysMissing) {
  const TIniFile ini(Path("test.ini"));
  EXPECT_EQ(ini.ReadString("A", "Key", "default"), "default");
  EXPECT_EQ(ini.ReadInteger("A", "Key", 77), 77);
  EXPECT_FALSE(ini.ReadBool("A", "Key", false));
  EXPECT_TRUE(ini.ReadBool("A", "Key", true));
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(Path("test.ini")));
}

// The first value is exactly at the limit and comes back whole. The second has 2049 bytes and
// loses its last two, "bc", without an error or a fall back to the default.
TEST_F(IniFileReadTest, TextIsCutAt2047Bytes) {
  const std::string longest(2047, 'a');
  EXPECT_EQ(IniWith("[A]\nKey=" + longest + "\n").ReadString("A", "Key", ""), longest);
  EXPECT_EQ(IniWith("[A]\nKey=" + longest + "bc\n").ReadString("A", "Key", ""), longest);
}

// The first string of each row goes to the TableCase base and names the case; the rest follow in
// the order declared here.
struct TextCase : TableCase {
  std::string file;
  std::string expected;  // "default" when the key is not found
};

class IniFileReadStringTest : public IniFileReadTest,
                              public testing::WithParamInterface<TextCase> {};

TEST_P(IniFileReadStringTest, FindsTheValue) {
  EXPECT_EQ(IniWith(GetParam().file).ReadString("Config", "Sound", "default"), GetParam().expected);
}

// Blanks are dropped around names and values but kept inside, as in "on  air". One matching pair
// of quotes is removed after that, so blanks within the quotes survive. An empty value counts as
// found and gives "", not the default. A byte order mark is skipped just at offset 0: after a
// leading newline it becomes part of the header line, which then no longer opens [Config], and
// Sound is not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileReadStringTest,
    testing::Values(
        TextCase{"ExactNames", "[Config]\nSound=on\n", "on"},
        TextCase{"NamesIgnoreCase", "[cONFIG]\nsOUND=on\n", "on"},
        TextCase{"BlanksAndTabsDropped", " \t[ \tConfig\t ] \t\n \tSound \t= \t on  air \t\n",
                 "on  air"},
        TextCase{"DoubleQuotesRemoved", "[Config]\nSound = \"  on \" \n", "  on "},
        TextCase{"SingleQuotesRemoved", "[Config]\nSound='on'\n", "on"},
        TextCase{"UnmatchedQuotesKept", "[Config]\nSound=\"on'\n", "\"on'"},
        TextCase{"LoneQuoteKept", "[Config]\nSound=\"\n", "\""},
        TextCase{"EmptyValueIsNotMissing", "[Config]\nSound=\n", ""},
        TextCase{"EqualsSignInValue", "[Config]\nSound=a=b\n", "a=b"},
        TextCase{"CrlfLines", "[Config]\r\nSound=on\r\nNext=1\r\n", "on"},
        TextCase{"UnterminatedLastLine", "[Config]\nSound=on", "on"},
        TextCase{"FirstOccurrenceWins",
                 "[Config]\nSound=first\nSound=second\n[config]\nSound=third\n", "first"},
        TextCase{"KeyInOtherSection", "[Other]\nSound=on\n[Config]\n", "default"},
        TextCase{"KeyBeforeAnySection", "Sound=on\n[Config]\n", "default"},
        TextCase{"KeyMissing", "[Config]\nHints=1\n", "default"},
        TextCase{"CommentedOut", "[Config]\n;Sound=on\n", "default"},
        TextCase{"KeyIsMatchedWhole", "[Config]\nSounds=on\nSoun=on\n", "default"},
        TextCase{"SectionIsMatchedWhole", "[Configuration]\nSound=on\n", "default"},
        TextCase{"EmptyFile", "", "default"},
        TextCase{"ByteOrderMarkBeforeFirstSection", "\xEF\xBB\xBF[Config]\nSound=on\n", "on"},
        TextCase{"ByteOrderMarkOnlyAtTheStart", "\n\xEF\xBB\xBF[Config]\nSound=on\n", "default"},
        TextCase{"LoneCrEndsLastLine", "[Config]\nSound=on\r", "on"},
        TextCase{"LoneCrEndsEveryLine", "[Config]\rSound=on\rNext=1\r", "on"},
        TextCase{"CrlfAfterLoneCr", "[Config]\r\r\nSound=on\r\n", "on"}),
    CaseName());

struct IntegerCase : TableCase {
  std::string text;
  int expected;  // kDefault when the text is not a number
};

// No row of the table parses to 77, so a fallback cannot pass for a parsed number.
constexpr int kDefault = 77;

class IniFileReadIntegerTest : public IniFileReadTest,
                               public testing::WithParamInterface<IntegerCase> {};

TEST_P(IniFileReadIntegerTest, ParsesOrFallsBack) {
  const TIniFile ini = IniWith("[A]\nKey=" + GetParam().text + "\n");
  EXPECT_EQ(ini.ReadInteger("A", "Key", kDefault), GetParam().expected);
}

// Decimal text must fit a signed 32-bit int: 2147483647 is read, 2147483648 gives 77. Hex text is
// taken as a 32-bit pattern instead, so 0xFFFFFFFF is -1 and $80000000 is INT_MIN, while
// 0x100000000 needs a 33rd bit and gives 77. Hex takes no sign, before or after the prefix, and
// the whole value must be used up, so "12abc" is not 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileReadIntegerTest,
    testing::Values(
        IntegerCase{"Decimal", "12", 12}, IntegerCase{"Plus", "+12", 12},
        IntegerCase{"Minus", "-12", -12}, IntegerCase{"LeadingZeros", "007", 7},
        IntegerCase{"HexLowerX", "0x1F", 31}, IntegerCase{"HexUpperX", "0X1f", 31},
        IntegerCase{"HexDollar", "$ff", 255}, IntegerCase{"Largest", "2147483647", INT_MAX},
        IntegerCase{"Smallest", "-2147483648", INT_MIN},
        IntegerCase{"HexIs32BitPattern", "0xFFFFFFFF", -1},
        IntegerCase{"HexSignBit", "$80000000", INT_MIN},
        IntegerCase{"BlanksAroundValue", "  42 \t", 42}, IntegerCase{"QuotedValue", "\"42\"", 42},
        IntegerCase{"AboveLargest", "2147483648", kDefault},
        IntegerCase{"BelowSmallest", "-2147483649", kDefault},
        IntegerCase{"Beyond64Bits", "99999999999999999999999", kDefault},
        IntegerCase{"HexBeyond32Bits", "0x100000000", kDefault},
        IntegerCase{"TrailingGarbage", "12abc", kDefault},
        IntegerCase{"InnerBlank", "1 2", kDefault}, IntegerCase{"Word", "yes", kDefault},
        IntegerCase{"Empty", "", kDefault}, IntegerCase{"PrefixOnly", "0x", kDefault},
        IntegerCase{"DollarOnly", "$", kDefault}, IntegerCase{"SignOnly", "-", kDefault},
        IntegerCase{"DoubleSign", "+-1", kDefault}, IntegerCase{"SignedHex", "-0x10", kDefault},
        IntegerCase{"SignAfterPrefix", "0x-1", kDefault}, IntegerCase{"Exponent", "1e3", kDefault},
        IntegerCase{"Fraction", "1.0", kDefault}),
    CaseName());

struct BoolCase : TableCase {
  std::string text;
  bool default_value;
  bool expected;
};

class IniFileReadBoolTest : public IniFileReadTest, public testing::WithParamInterface<BoolCase> {};

TEST_P(IniFileReadBoolTest, AnyIntegerButZeroIsTrue) {
  const TIniFile ini = IniWith("[A]\nKey=" + GetParam().text + "\n");
  EXPECT_EQ(ini.ReadBool("A", "Key", GetParam().default_value), GetParam().expected);
}

// Rows with a number pass the opposite of the expected result as default, so returning the default
// would fail them. Text that is not an integer appears once with each default, to show that the
// default is what comes back.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileReadBoolTest,
    testing::Values(BoolCase{"Zero", "0", true, false}, BoolCase{"One", "1", false, true},
                    BoolCase{"Two", "2", false, true}, BoolCase{"MinusOne", "-1", false, true},
                    BoolCase{"Hex", "0x10", false, true}, BoolCase{"HexZero", "0x0", true, false},
                    BoolCase{"WordKeepsTrue", "yes", true, true},
                    BoolCase{"WordKeepsFalse", "yes", false, false},
                    BoolCase{"EmptyKeepsTrue", "", true, true},
                    BoolCase{"EmptyKeepsFalse", "", false, false}),
    CaseName());

}  // namespace
}  // namespace mirelt
