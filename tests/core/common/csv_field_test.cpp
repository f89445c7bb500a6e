#include "common/csv_field.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct QuotingCase {
    const char* name;
    std::string value;
    CsvQuoting quoting;
    std::string field;
};

void PrintTo(const QuotingCase& row, std::ostream* out)
{
    *out << row.name;
}

class CsvQuotingRule : public testing::TestWithParam<QuotingCase> {};

TEST_P(CsvQuotingRule, QuotesWhereTheRuleAsksAndDoublesInnerQuotes)
{
    std::string line = "x";
    appendCsvField(line, GetParam().value, GetParam().quoting);
    EXPECT_EQ(line, "x" + GetParam().field);
    EXPECT_EQ(csvFieldNeedsQuotes(GetParam().value, GetParam().quoting), GetParam().field != GetParam().value);
}

constexpr CsvQuoting kComma{};
constexpr CsvQuoting kCatalogue{.separator = ',', .controls = true};
constexpr CsvQuoting kTab{.separator = '\t'};

// The comma rule is RFC 4180's; with a tab as separator a comma is plain text and a tab is not, so a
// copied cell holding a tab or a line break stays one cell when a spreadsheet pastes it.
INSTANTIATE_TEST_SUITE_P(
    Rules, CsvQuotingRule,
    testing::Values(QuotingCase{"CommaPlain", "6204-2RS", kComma, "6204-2RS"},
                    QuotingCase{"CommaEmpty", "", kComma, ""}, QuotingCase{"CommaComma", "a,b", kComma, "\"a,b\""},
                    QuotingCase{"CommaQuote", "2\"", kComma, "\"2\"\"\""},
                    QuotingCase{"CommaCrLf", "a\r\nb", kComma, "\"a\r\nb\""},
                    QuotingCase{"CommaTabIsPlain", "a\tb", kComma, "a\tb"},
                    QuotingCase{"CommaEscapeIsPlain", "\x1b[2J", kComma, "\x1b[2J"},
                    QuotingCase{"CatalogueComma", "a,b", kCatalogue, "\"a,b\""},
                    QuotingCase{"CatalogueTab", "a\tb", kCatalogue, "\"a\tb\""},
                    QuotingCase{"CatalogueEscape", "\x1b[2J", kCatalogue, "\"\x1b[2J\""},
                    QuotingCase{"CatalogueDelete", "a\x7f", kCatalogue, "\"a\x7f\""},
                    QuotingCase{"CatalogueC1", "a\xc2\x9b", kCatalogue, "\"a\xc2\x9b\""},
                    QuotingCase{"CatalogueNoBreakSpaceIsPlain", "a\xc2\xa0", kCatalogue, "a\xc2\xa0"},
                    QuotingCase{"CatalogueNotUtf8", "a\xff", kCatalogue, "\"a\xff\""},
                    QuotingCase{"CatalogueChinese", "深沟球轴承，开式", kCatalogue, "深沟球轴承，开式"},
                    QuotingCase{"TabTab", "A\tB", kTab, "\"A\tB\""},
                    QuotingCase{"TabLineFeed", "two\nlines", kTab, "\"two\nlines\""},
                    QuotingCase{"TabQuote", "the \"E\" type", kTab, "\"the \"\"E\"\" type\""},
                    QuotingCase{"TabCommaIsPlain", "a,b", kTab, "a,b"},
                    QuotingCase{"TabPlain", "深沟球轴承", kTab, "深沟球轴承"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
