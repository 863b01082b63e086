#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/tables.h"

namespace mirelt {
namespace {

using Cells = std::vector<std::vector<std::string>>;

const Cells kCells{{"Давление, МПа", "Температура, °С"}, {"0,1", "99,60600"}, {"1", "179,89000"}};

TEST(TextFormatsTest, TabSeparatedLines) {
  EXPECT_EQ(TabSeparated(kCells), "Давление, МПа\tТемпература, °С\n0,1\t99,60600\n1\t179,89000\n");
}

TEST(TextFormatsTest, CommaSeparatedQuotesWhatItMust) {
  EXPECT_EQ(CommaSeparated(kCells, ';'),
            "Давление, МПа;Температура, °С\r\n0,1;99,60600\r\n1;179,89000\r\n");
  EXPECT_EQ(CommaSeparated(kCells, ','),
            "\"Давление, МПа\",\"Температура, °С\"\r\n\"0,1\",\"99,60600\"\r\n1,\"179,89000\"\r\n");
  EXPECT_EQ(CommaSeparated({{"a\"b", "line\nbreak", "cr\r", "plain"}}, ';'),
            "\"a\"\"b\";\"line\nbreak\";\"cr\r\";plain\r\n");
}

TEST(TextFormatsTest, AlignedByCharactersNotBytes) {
  EXPECT_EQ(
      AlignedColumns({{"Температура", "453,04000", "К"}, {"Энтропия воды", "2,1384", "кДж/(кг·К)"}},
                     {false, true, false}),
      "Температура    453,04000  К\n"
      "Энтропия воды     2,1384  кДж/(кг·К)\n");
}

}  // namespace
}  // namespace mirelt
