#include "common/csv_field.h"
#include "export/csv_results_writer.h"
#include "export/dimension_number.h"
#include "tests/core/export/export_readback.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct DimensionCase {
    const char* name;
    const char* text;
    std::optional<double> number;
};

void PrintTo(const DimensionCase& row, std::ostream* out)
{
    *out << row.name;
}

class DimensionNumber : public testing::TestWithParam<DimensionCase> {};

TEST_P(DimensionNumber, IsANumberOnlyWhereTheSpreadsheetShowsTheSameText)
{
    EXPECT_EQ(dimensionNumber(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DimensionNumber,
    testing::Values(
        DimensionCase{"Whole", "20", 20.0}, DimensionCase{"Fraction", "16.25", 16.25}, DimensionCase{"Zero", "0", 0.0},
        DimensionCase{"BelowOne", "0.5", 0.5}, DimensionCase{"FifteenDigits", "123456789012345", 123456789012345.0},
        DimensionCase{"SixteenDigits", "1234567890123456", std::nullopt},
        DimensionCase{"LeadingZero", "020", std::nullopt}, DimensionCase{"TrailingZero", "47.50", std::nullopt},
        DimensionCase{"PointAtTheEnd", "47.", std::nullopt}, DimensionCase{"PointAtTheStart", ".5", std::nullopt},
        DimensionCase{"Exponent", "1E4", std::nullopt}, DimensionCase{"Sign", "-5", std::nullopt},
        DimensionCase{"Plus", "+5", std::nullopt}, DimensionCase{"LeadingSpace", " 10", std::nullopt},
        DimensionCase{"TrailingSpace", "10 ", std::nullopt}, DimensionCase{"Empty", "", std::nullopt},
        DimensionCase{"TwoPoints", "1.2.3", std::nullopt}, DimensionCase{"Comma", "16,25", std::nullopt},
        DimensionCase{"FullWidthDigits", "２０", std::nullopt}, DimensionCase{"Infinity", "inf", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

struct CsvFieldCase {
    const char* name;
    const char* value;
    const char* field;
};

void PrintTo(const CsvFieldCase& row, std::ostream* out)
{
    *out << row.name;
}

class CsvField : public testing::TestWithParam<CsvFieldCase> {};

TEST_P(CsvField, IsQuotedOnlyWhereItMust)
{
    std::string line;
    appendCsvField(line, GetParam().value);
    EXPECT_EQ(line, GetParam().field);
    EXPECT_EQ(test::parseCsv(line + "\r\n"), (std::vector<std::vector<std::string>>{{GetParam().value}}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, CsvField,
    testing::Values(CsvFieldCase{"Plain", "6204-2RS", "6204-2RS"}, CsvFieldCase{"Chinese", "深沟球轴承", "深沟球轴承"},
                    CsvFieldCase{"Spaces", "  SPACED ", "  SPACED "}, CsvFieldCase{"Comma", "a,b", "\"a,b\""},
                    CsvFieldCase{"Quote", "the \"E\" type", "\"the \"\"E\"\" type\""},
                    CsvFieldCase{"LineFeed", "a\nb", "\"a\nb\""}, CsvFieldCase{"CarriageReturn", "a\rb", "\"a\rb\""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CsvResultsWriter, HandsOverInChunksAndStopsWhenTheSinkFails)
{
    std::vector<std::size_t> chunks;
    std::size_t acceptChunks = 2;
    CsvResultsWriter writer({{CanX, "参照型号", 13}}, [&](std::string_view chunk) {
        chunks.push_back(chunk.size());
        return chunks.size() <= acceptChunks;
    });
    ASSERT_TRUE(writer.writeHeader());
    const CatalogueRow row{std::string(1000, 'x'), "", "", "", "", "", "", "", ""};
    bool written = true;
    std::size_t rows = 0;
    while (written && rows < 1000) {
        written = writer.writeRow("相关型号", row);
        ++rows;
    }
    EXPECT_FALSE(written); // the third chunk was refused
    EXPECT_EQ(chunks.size(), 3u);
    EXPECT_LT(rows, 1000u);
    for (const auto size : chunks)
        EXPECT_GE(size, 64u * 1024); // flat memory: one chunk at a time, none tiny
}

} // namespace
} // namespace vantorel
