#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tables/tables.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

const Cells kCells{{"Давление, МПа", "Температура, °С"}, {"0,1", "99,60600"}, {"1", "179,89000"}};

TEST(TextFormatsTest, TabSeparatedLines) {
  EXPECT_EQ(TabSeparated(kCells), "Давление, МПа\tТемпература, °С\n0,1\t99,60600\n1\t179,89000\n");
}

// With the decimal point the CSV quotes only what RFC 4180 requires; with the decimal comma
// every field is quoted, so that a reader splitting at commas too keeps "0,1" one number.
TEST(TextFormatsTest, CommaSeparatedByDecimalSeparator) {
  const std::vector<std::tuple<char, Cells, std::string>> cases{
      {'.',
       {{"Давление, МПа", "Температура, °С"}, {"0.1", "99.60600"}, {"1", "179.89000"}},
       "\"Давление, МПа\",\"Температура, °С\"\r\n0.1,99.60600\r\n1,179.89000\r\n"},
      {',', kCells,
       "\"Давление, МПа\";\"Температура, °С\"\r\n\"0,1\";\"99,60600\"\r\n"
       "\"1\";\"179,89000\"\r\n"},
      {'.',
       {{"a\"b", "line\nbreak", "cr\r", "semi;colon", "plain"}},
       "\"a\"\"b\",\"line\nbreak\",\"cr\r\",semi;colon,plain\r\n"},
      {',',
       {{"a\"b", "line\nbreak", "", "plain"}},
       "\"a\"\"b\";\"line\nbreak\";\"\";\"plain\"\r\n"}};
  for (const auto& [decimalSeparator, cells, csv] : cases) {
    SCOPED_TRACE(csv);
    EXPECT_EQ(CommaSeparated(cells, decimalSeparator), csv);
  }
}

TEST(TextFormatsTest, AlignedByCharactersNotBytes) {
  EXPECT_EQ(
      AlignedColumns({{"Температура", "453,04000", "К"}, {"Энтропия воды", "2,1384", "кДж/(кг·К)"}},
                     {false, true, false}),
      "Температура    453,04000  К\n"
      "Энтропия воды     2,1384  кДж/(кг·К)\n");
}

// A line ends at its last character: left-aligned padding and empty cells leave no blanks.
TEST(TextFormatsTest, AlignedLinesEndWithoutBlanks) {
  const std::vector<std::tuple<Cells, std::vector<bool>, std::string>> cases{
      {{{"Давление", "1"}, {"Температура", "453,04000"}},
       {false, false},
       "Давление     1\nТемпература  453,04000\n"},
      {{{"a", ""}, {"", ""}, {"bbb", "c"}}, {true, false}, "  a\n\nbbb  c\n"}};
  for (const auto& [cells, alignRight, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AlignedColumns(cells, alignRight), text);
  }
}

}  // namespace
}  // namespace mirelt
