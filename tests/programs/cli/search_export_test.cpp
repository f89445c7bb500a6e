// search --format csv|xlsx: the window's export from the command line, read back and set against the
// same search's tab-separated outcome.
#include "tests/core/export/export_readback.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vantorel {
namespace {

using testing::HasSubstr;

const std::filesystem::path kTool = VANTOREL_CATALOGUE_TOOL;
const std::vector<std::string> kHeader{"结果", "参照型号", "新型号", "旧型号", "内径", "外径", "厚度", "品牌", "描述"};

// A value of search's TSV output as it is stored: \t \n \r \\ and \xHH undone.
std::string tsvValue(const std::string& escaped)
{
    std::string value;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\' || i + 1 == escaped.size()) {
            value += escaped[i];
            continue;
        }
        const char code = escaped[++i];
        if (code == 'x' && i + 2 < escaped.size()) {
            value += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            value += code == 't' ? '\t' : code == 'n' ? '\n' : code == 'r' ? '\r' : code;
        }
    }
    return value;
}

class SearchExport : public testing::Test {
protected:
    void SetUp() override
    {
        test::buildSmallCatalogue(file("db1.lcz"));
        std::ofstream(file("password.txt")) << test::kTestPassword << "\n";
    }

    [[nodiscard]] std::filesystem::path file(const std::string& name) const { return folder_ / name; }

    // search on the folder's catalogue with these further arguments.
    test::ProcessOutput search(std::vector<std::string> args) const
    {
        args.insert(args.begin(), {"search", "--catalogue", file("db1.lcz").string(), "--password-file",
                                   file("password.txt").string()});
        return test::runProcess(kTool, args);
    }

    // The rows an export of the search must hold: from its TSV outcome, "exact" as "型号互换" and
    // "fuzzy" as "相关型号", the eight shown columns.
    [[nodiscard]] std::vector<std::vector<std::string>> expectedRows(const std::vector<std::string>& criteria) const
    {
        auto args = criteria;
        args.insert(args.end(), {"--format", "tsv"});
        const auto tsv = search(args);
        EXPECT_EQ(tsv.exitCode, 0) << tsv.err;
        std::vector<std::vector<std::string>> rows{kHeader};
        std::istringstream lines(tsv.out);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');)
                fields.push_back(tsvValue(cell));
            if (fields.front() == "status")
                continue;
            fields.front() = fields.front() == "exact" ? "型号互换" : "相关型号";
            fields.resize(9); // the hidden type column is not exported
            rows.push_back(fields);
        }
        return rows;
    }

    test::TempFolder folder_;
};

struct CriteriaCase {
    const char* name;
    std::vector<std::string> criteria;
    std::size_t rows;
};

void PrintTo(const CriteriaCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExportedSearch : public SearchExport, public testing::WithParamInterface<CriteriaCase> {};

TEST_P(ExportedSearch, CsvOnStandardOutputAndInAFileAndXlsxHoldTheOutcome)
{
    const auto expected = expectedRows(GetParam().criteria);
    ASSERT_EQ(expected.size(), 1 + GetParam().rows);

    auto args = GetParam().criteria;
    args.insert(args.end(), {"--format", "csv"});
    const auto printed = search(args);
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    ASSERT_TRUE(printed.out.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(test::parseCsv(printed.out.substr(3)), expected);

    args.insert(args.end(), {"--out", file("out.csv").string()});
    const auto saved = search(args);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(test::fileBytes(file("out.csv")), printed.out); // the same file either way

    args = GetParam().criteria;
    args.insert(args.end(), {"--format", "xlsx", "--out", file("out.xlsx").string()});
    const auto workbook = search(args);
    ASSERT_EQ(workbook.exitCode, 0) << workbook.err;
    const auto sheet = test::readXlsx(file("out.xlsx"));
    ASSERT_EQ(sheet.rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        for (std::size_t c = 0; c < kHeader.size(); ++c) {
            const auto& cell = c < sheet.rows[r].size() ? sheet.rows[r][c] : test::SheetCell{};
            if (cell.kind == test::SheetCell::Kind::Number)
                EXPECT_EQ(std::stod(cell.value), std::stod(expected[r][c])) << r << "," << c;
            else
                EXPECT_EQ(cell.value, expected[r][c]) << r << "," << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, ExportedSearch,
                         testing::Values(CriteriaCase{"ExactAndPrefix", {"--model", "6204"}, 6},
                                         CriteriaCase{"FullList", {}, 22},
                                         CriteriaCase{"NothingFound", {"--model", "ZZZ"}, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SearchExport, AnExistingFileIsKeptWithoutForce)
{
    test::writeFile(file("quote.xlsx"), "the user's own file");
    const auto kept = search({"--model", "6204", "--format", "xlsx", "--out", file("quote.xlsx").string()});
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_THAT(kept.err, HasSubstr("quote.xlsx: already exists (use --force to replace it)"));
    EXPECT_EQ(test::fileBytes(file("quote.xlsx")), "the user's own file");

    const auto replaced =
        search({"--model", "6204", "--format", "xlsx", "--out", file("quote.xlsx").string(), "--force"});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(test::readXlsx(file("quote.xlsx")).rows.size(), 7u);
    EXPECT_EQ(test::folderEntries(folder_.path()), (std::vector<std::string>{"db1.lcz", "password.txt", "quote.xlsx"}));
}

TEST_F(SearchExport, TheCatalogueIsNeverTheOutput)
{
    const auto before = test::fileBytes(file("db1.lcz"));
    const auto refused = search({"--format", "csv", "--out", file("db1.lcz").string(), "--force"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, HasSubstr("the output would replace the command's own input"));
    EXPECT_EQ(test::fileBytes(file("db1.lcz")), before);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* err;
};

void PrintTo(const UsageCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExportUsage : public SearchExport, public testing::WithParamInterface<UsageCase> {};

TEST_P(ExportUsage, IsAUsageErrorThatWritesNothing)
{
    const auto result = search(GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr(GetParam().err));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(test::folderEntries(folder_.path()), (std::vector<std::string>{"db1.lcz", "password.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ExportUsage,
    testing::Values(
        UsageCase{"XlsxNeedsOut", {"--format", "xlsx"}, "--format xlsx needs --out FILE"},
        UsageCase{"OutWithJson", {"--out", "x.json"}, "--out and --force go with --format csv or xlsx"},
        UsageCase{"ForceWithTsv", {"--format", "tsv", "--force"}, "--out and --force go with --format csv or xlsx"},
        UsageCase{"UnknownFormat", {"--format", "xls"}, "--format must be json, tsv, csv or xlsx"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
