#include "catalogue/catalogue_csv.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantorel {
namespace {

const std::string kHeader = "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\n";

Result<std::vector<CatalogueRow>> readAll(const std::string& text)
{
    std::vector<CatalogueRow> rows;
    auto read = readCatalogueCsv(text, [&](const CatalogueRow& row) -> Result<Done> {
        rows.push_back(row);
        return Done{};
    });
    if (!read)
        return read.error();
    return rows;
}

struct BadCsv {
    const char* name;
    std::string text;
    const char* error;
};

void PrintTo(const BadCsv& c, std::ostream* out)
{
    *out << c.name;
}

class RefusesBadCsv : public testing::TestWithParam<BadCsv> {};

TEST_P(RefusesBadCsv, NamingTheLine)
{
    std::size_t delivered = 0;
    const auto read = readCatalogueCsv(GetParam().text, [&](const CatalogueRow&) -> Result<Done> {
        ++delivered;
        return Done{};
    });
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, RefusesBadCsv,
    testing::Values(
        BadCsv{"Empty", "",
               "line 1: the file is empty; the header must be "
               "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing"},
        BadCsv{"WrongHeaderOrder", "new_x,can_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\n",
               "line 1: the header must begin with can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing"},
        BadCsv{"ShortHeader", "can_x,new_x\n",
               "line 1: the header must begin with can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing"},
        BadCsv{"TooFewFields", kHeader + "a,b,c,d,e,f,g,h,i\na,b,c\n",
               "line 3: expected 9 fields as in the header, found 3"},
        BadCsv{"TooManyFields", kHeader + "a,b,c,d,e,f,g,h,i,j\n",
               "line 2: expected 9 fields as in the header, found 10"},
        BadCsv{"InvalidUtf8", kHeader + "a,b,c,d,e,\xff\xfe,g,h,i\n", "line 2: field 6 is not valid UTF-8"},
        BadCsv{"Nul", kHeader + std::string("a,b,c\0d,d,e,f,g,h,i\n", 21), "line 2: field 3 contains a NUL character"},
        BadCsv{"QuotedNul", kHeader + "a,b,c,d,e,f,g,h,i\n" + std::string("a,b,c,d,e,f,g,\"h\0\",i\n", 21),
               "line 3: field 8 contains a NUL character"},
        BadCsv{"StrayQuote", kHeader + "a,b\"c,c,d,e,f,g,h,i\n", "line 2: malformed quoting"},
        BadCsv{"UnclosedQuote", kHeader + "a,\"b,c,d,e,f,g,h,i\n", "line 2: a quoted field is not closed"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadsCsv, KeepsValuesExactlyAndHonoursQuoting)
{
    const auto rows = readAll("\xEF\xBB\xBF" + kHeader + " 6204 ,\"a,\"\"b\"\"\",\"x\ny\",,,,,,\n");
    ASSERT_TRUE(rows.ok()) << rows.error().message;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows.value()[0], (CatalogueRow{" 6204 ", "a,\"b\"", "x\ny", "", "", "", "", "", ""}));
}

TEST(ReadsCsv, IgnoresFurtherColumnsAndAcceptsNoFinalLineBreak)
{
    const auto rows =
        readAll("can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing,extra\n1,2,3,4,5,6,7,8,9,10");
    ASSERT_TRUE(rows.ok()) << rows.error().message;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows.value()[0][Leixing], "9");
}

TEST(ReadsCsv, WritesWhatItReadsBack)
{
    const CatalogueRow row{"a,b", "\"q\"", "line\nbreak", "20", "47", "14", "SKF", "描述，中文", ""};
    const auto rows = readAll(catalogueCsvHeader() + "\n" + toCsvLine(row));
    ASSERT_TRUE(rows.ok()) << rows.error().message;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows.value()[0], row);
}

struct CsvField {
    const char* name;
    std::string value;
    std::string written;
};

class WritesCsvField : public testing::TestWithParam<CsvField> {};

// A field that could change a terminal or a spreadsheet's reading is quoted; it reads back as it was.
TEST_P(WritesCsvField, QuotedWhereItHoldsMoreThanPlainText)
{
    const CatalogueRow row{GetParam().value, "", "", "", "", "", "", "", ""};
    EXPECT_EQ(toCsvLine(row), GetParam().written + ",,,,,,,,\n");
    const auto rows = readAll(catalogueCsvHeader() + "\n" + toCsvLine(row));
    ASSERT_TRUE(rows.ok()) << rows.error().message;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows.value()[0], row);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, WritesCsvField,
    testing::Values(CsvField{"Plain", "6204-2RS", "6204-2RS"}, CsvField{"Empty", "", ""},
                    CsvField{"Chinese", "深沟球轴承", "深沟球轴承"},
                    CsvField{"FullWidthComma", "深沟球轴承，开式", "深沟球轴承，开式"},
                    CsvField{"OnlyQuotes", "\"\"", "\"\"\"\"\"\""}, CsvField{"Spaces", " 62 04 ", " 62 04 "},
                    CsvField{"Comma", "a,b", "\"a,b\""}, CsvField{"Quote", "2\"", "\"2\"\"\""},
                    CsvField{"LineBreak", "a\nb", "\"a\nb\""}, CsvField{"CarriageReturn", "a\rb", "\"a\rb\""},
                    CsvField{"Tab", "a\tb", "\"a\tb\""}, CsvField{"Escape", "\x1b[2J", "\"\x1b[2J\""},
                    CsvField{"Delete", "a\x7f", "\"a\x7f\""},
                    CsvField{"C1Control",
                             "a\xc2\x9b"
                             "2J",
                             "\"a\xc2\x9b"
                             "2J\""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CsvFieldProblem, NamesWhatABuildWouldRefuse)
{
    EXPECT_EQ(csvFieldProblem("6204"), nullptr);
    EXPECT_EQ(csvFieldProblem("\x1b[2J\t"), nullptr);
    EXPECT_STREQ(csvFieldProblem(std::string("a\0b", 3)), "contains a NUL character");
    EXPECT_STREQ(csvFieldProblem("a\xff"), "is not valid UTF-8");
}

TEST(ReadsCsv, StopsAtTheSinksError)
{
    int delivered = 0;
    const auto read =
        readCatalogueCsv(kHeader + "1,2,3,4,5,6,7,8,9\n1,2,3,4,5,6,7,8,9\n", [&](const CatalogueRow&) -> Result<Done> {
            ++delivered;
            return Error{"disk full"};
        });
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().message, "disk full");
    EXPECT_EQ(delivered, 1);
}

} // namespace
} // namespace vantorel
