// The one reader of the fact files in data/, for the decoder and the sample catalogue generator.
#include "designation/fact_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel::designation {
namespace {

std::vector<std::vector<std::string>> cellsOf(const std::vector<FactRow>& rows)
{
    std::vector<std::vector<std::string>> cells;
    for (const FactRow& row : rows)
        cells.emplace_back(row.cells.begin(), row.cells.end());
    return cells;
}

TEST(FactTable, ReadsRowsPastCommentsBlankLinesAndCarriageReturns)
{
    const auto rows = parseFactTable("# a comment\r\nseries\ttype\r\n\n62\tdeep_groove_ball\r\n# another\n"
                                     "NU2\tcylindrical_roller",
                                     {"series", "type"});
    ASSERT_TRUE(rows);
    EXPECT_EQ(cellsOf(rows.value()),
              (std::vector<std::vector<std::string>>{{"62", "deep_groove_ball"}, {"NU2", "cylindrical_roller"}}));
    EXPECT_EQ(rows.value()[0].line, 4u);
    EXPECT_EQ(rows.value()[1].line, 6u);
}

struct BrokenTable {
    const char* name;
    const char* text;
    std::size_t line;
    const char* message; // part of the expected message
};

void PrintTo(const BrokenTable& table, std::ostream* out)
{
    *out << table.name;
}

class RefusesFactTable : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(RefusesFactTable, NamingTheLine)
{
    const BrokenTable& c = GetParam();
    const auto rows = parseFactTable(c.text, {"code", "bore"});
    ASSERT_FALSE(rows);
    EXPECT_EQ(rows.error().line, c.line);
    EXPECT_NE(rows.error().message.find(c.message), std::string::npos) << rows.error().message;
}

INSTANTIATE_TEST_SUITE_P(
    Broken, RefusesFactTable,
    ::testing::Values(
        BrokenTable{"NoHeader", "# only a comment\n", 0, "no header row"},
        BrokenTable{"OtherHeader", "code\tbores\n00\t10\n", 1, "header must name the columns: code, bore"},
        BrokenTable{"LostTab", "code\tbore\n00\t10\n0110\n", 3, "expected 2 tab-separated columns, found 1"},
        BrokenTable{"TabTooMany", "code\tbore\n00\t10\t\n", 2, "expected 2 tab-separated columns, found 3"},
        BrokenTable{"EmptyCell", "code\tbore\n\t10\n", 2, "empty cell in column 'code'"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FactTable, SplitsListCellsKeepingEmptyPieces)
{
    EXPECT_EQ(splitFields("60,62,63", ','), (std::vector<std::string_view>{"60", "62", "63"}));
    EXPECT_EQ(splitFields("62", ','), (std::vector<std::string_view>{"62"}));
    EXPECT_EQ(splitFields("62,", ','), (std::vector<std::string_view>{"62", ""}));
    EXPECT_EQ(splitFields("", ','), (std::vector<std::string_view>{""}));
}

} // namespace
} // namespace vantorel::designation
