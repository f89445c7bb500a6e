#include "csv_writer.h"

#include <gtest/gtest.h>

namespace vantorel::sample {
namespace {

struct CsvCase {
    const char* name;
    std::string_view field;
    std::string_view written;
};

class CsvFieldTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvFieldTest, QuotesOnlyWhatRfc4180Requires)
{
    std::string out;
    appendCsvField(out, GetParam().field);
    EXPECT_EQ(out, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvFieldTest,
    ::testing::Values(CsvCase{"Plain", "6204-2RS", "6204-2RS"}, CsvCase{"Empty", "", ""},
                      CsvCase{"Spaces", "TORRINGTON FAFNIR", "TORRINGTON FAFNIR"},
                      CsvCase{"FullWidthComma", "深沟球轴承，开式", "深沟球轴承，开式"},
                      CsvCase{"Comma", "a,b", "\"a,b\""}, CsvCase{"Quote", "2\" bore", "\"2\"\" bore\""},
                      CsvCase{"OnlyQuotes", "\"\"", "\"\"\"\"\"\""}, CsvCase{"LineFeed", "a\nb", "\"a\nb\""},
                      CsvCase{"CarriageReturn", "a\rb", "\"a\rb\""}),
    [](const ::testing::TestParamInfo<CsvCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(CsvWriter, WritesRowsWithCommasAndLineFeeds)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    CsvWriter writer(file);
    writer.writeRow(std::array<std::string_view, 3>{"6204", "a,b", ""});
    writer.writeRow(std::array<std::string_view, 1>{"x"});
    writer.finish();
    std::rewind(file);
    std::string written(64, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    EXPECT_EQ(written, "6204,\"a,b\",\nx\n");
}

} // namespace
} // namespace vantorel::sample
