#include "catalogue/catalogue_store.h"
#include "catalogue/row_block_reader.h"
#include "export/dimension_number.h"
#include "export/result_export.h"
#include "tests/core/export/export_readback.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {
namespace {

// The columns the window exports, spelled out.
const std::vector<ExportColumn> kColumns{
    {CanX, "参照型号", 13}, {NewX, "新型号", 13}, {OldX, "旧型号", 13},  {NeiJin, "内径", 8},
    {WaiJin, "外径", 8},    {Houdu, "厚度", 8},   {Pingpai, "品牌", 10}, {Cont, "描述", 20},
};

// Rows that try every way a value can be mangled on its way into a spreadsheet.
std::vector<CatalogueRow> exportCatalogueRows()
{
    return {
        {"6204", "6204", "204", "20", "47", "14", "SKF", "深沟球轴承，开式", "深沟球轴承"},
        {"6204-2RS", "6204-2RS", "180204", "20", "47", "14", "FAG", "两面密封, \"RS\"", "深沟球轴承"},
        {"1E4", "1E4", "0012", "020", "47.50", "16.25", "-", "model numbers a spreadsheet would take for numbers",
         "深沟球轴承"},
        {"6204 MULTI", "6204M", "", " 10", "", "1e3", "NSK", "a line break\r\ninside, and a\nbare one", "深沟球轴承"},
        {"62041", "62041", "=1+1", "0.5", "100", "0", "品牌,逗号", "\"quoted\"", "调心球轴承"},
    };
}

class ResultExportTest : public testing::Test {
protected:
    void SetUp() override { test::buildCatalogue(folder_ / "db1.lcz", exportCatalogueRows()); }

    SearchOutcome search(const std::string& modelNumber)
    {
        SearchCriteria criteria;
        criteria.modelNumber = modelNumber;
        auto outcome = searchCatalogue(criteria, store_);
        EXPECT_TRUE(outcome.ok());
        return outcome.ok() ? std::move(outcome.value()) : SearchOutcome{};
    }

    // What every export of `outcome` must hold below its header: label, then the shown columns.
    static std::vector<std::vector<std::string>> expectedRows(const SearchOutcome& outcome)
    {
        std::vector<std::vector<std::string>> rows;
        const auto add = [&](const char* label, const ResultSet& result) {
            for (std::size_t i = 0; i < result.count(); ++i) {
                std::vector<std::string> fields{label};
                const auto row = result.row(i);
                for (const auto& column : kColumns)
                    fields.push_back(row[column.column]);
                rows.push_back(std::move(fields));
            }
        };
        if (outcome.exact)
            add("型号互换", *outcome.exact);
        add("相关型号", outcome.fuzzy);
        return rows;
    }

    test::TempFolder folder_;
    CatalogueStore store_{folder_ / "db1.lcz", test::kTestPassword};
};

const std::vector<std::string> kHeader{"结果", "参照型号", "新型号", "旧型号", "内径", "外径", "厚度", "品牌", "描述"};

struct SearchCase {
    const char* name;
    const char* modelNumber; // empty: the full list
    std::size_t exactRows;
    std::size_t relatedRows;
};

void PrintTo(const SearchCase& row, std::ostream* out)
{
    *out << row.name;
}

const SearchCase kSearchCases[] = {
    {"FullList", "", 0, 5},
    {"ExactAndPrefix", "6204", 1, 4},
    {"OnlyPrefix", "62", 0, 4},
    {"NothingFound", "ZZZ", 0, 0},
};

class CsvExport : public ResultExportTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(CsvExport, ReadsBackAsTheSearchOutcomeWithBomCrlfAndCaptions)
{
    const auto outcome = search(GetParam().modelNumber);
    ASSERT_EQ(outcome.exact ? outcome.exact->count() : 0, GetParam().exactRows);
    ASSERT_EQ(outcome.fuzzy.count(), GetParam().relatedRows);
    const auto target = folder_ / "out.csv";
    const auto written = exportResults(outcome, kColumns, ExportFormat::Csv, target, false);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(written.value(), GetParam().exactRows + GetParam().relatedRows);

    const auto bytes = test::fileBytes(target);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const auto records = test::parseCsv(bytes.substr(3));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), kHeader);
    EXPECT_EQ(std::vector(records.begin() + 1, records.end()), expectedRows(outcome));
    // Every line ends CRLF: outside the quoted values no LF stands alone.
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"') {
            quoted = !quoted;
        } else if (bytes[i] == '\n' && !quoted) {
            EXPECT_EQ(bytes[i - 1], '\r') << "bare LF at byte " << i;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CsvExport, testing::ValuesIn(kSearchCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ResultExportTest, CsvToAStreamIsTheFileItself)
{
    const auto outcome = search("6204");
    ASSERT_TRUE(exportResults(outcome, kColumns, ExportFormat::Csv, folder_ / "out.csv", false).ok());
    std::ostringstream out;
    const auto written = writeResultsCsv(outcome, kColumns, out);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(out.str(), test::fileBytes(folder_ / "out.csv"));
}

TEST_F(ResultExportTest, CsvToAFullDeviceFails)
{
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    const auto written = writeResultsCsv(search(""), kColumns, full);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ExportFailureKind::CannotWrite);
}

TEST_F(ResultExportTest, CsvQuotesOnlyWhereItMust)
{
    const auto outcome = search("62041");
    ASSERT_TRUE(exportResults(outcome, kColumns, ExportFormat::Csv, folder_ / "out.csv", false).ok());
    const auto bytes = test::fileBytes(folder_ / "out.csv");
    EXPECT_NE(bytes.find("\r\n型号互换,62041,62041,=1+1,0.5,100,0,\"品牌,逗号\",\"\"\"quoted\"\"\"\r\n"),
              std::string::npos)
        << bytes;
}

class XlsxExport : public ResultExportTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(XlsxExport, ReadsBackAsTheSearchOutcome)
{
    const auto outcome = search(GetParam().modelNumber);
    const auto target = folder_ / "out.xlsx";
    const auto written = exportResults(outcome, kColumns, ExportFormat::Xlsx, target, false);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(written.value(), GetParam().exactRows + GetParam().relatedRows);

    const auto sheet = test::readXlsx(target);
    ASSERT_EQ(sheet.rows.size(), 1 + written.value());
    std::vector<std::vector<std::string>> values;
    for (const auto& row : sheet.rows) {
        std::vector<std::string> fields;
        for (const auto& cell : row)
            fields.push_back(cell.value);
        fields.resize(kHeader.size()); // trailing blank cells
        values.push_back(std::move(fields));
    }
    EXPECT_EQ(values.front(), kHeader);
    const auto expected = expectedRows(outcome);
    ASSERT_EQ(values.size(), expected.size() + 1);
    for (std::size_t r = 0; r < expected.size(); ++r) {
        for (std::size_t c = 0; c < kHeader.size(); ++c) {
            const auto& cell = c < sheet.rows[r + 1].size() ? sheet.rows[r + 1][c] : test::SheetCell{};
            const auto& text = expected[r][c];
            if (cell.kind == test::SheetCell::Kind::Number)
                EXPECT_EQ(std::stod(cell.value), dimensionNumber(text).value()) << "row " << r << " column " << c;
            else
                EXPECT_EQ(cell.value, text) << "row " << r << " column " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, XlsxExport, testing::ValuesIn(kSearchCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ResultExportTest, XlsxKeepsModelNumbersTextAndPlainDimensionsNumbers)
{
    const auto target = folder_ / "out.xlsx";
    ASSERT_TRUE(exportResults(search(""), kColumns, ExportFormat::Xlsx, target, false).ok());
    const auto sheet = test::readXlsx(target);
    ASSERT_EQ(sheet.rows.size(), 6u);
    using Kind = test::SheetCell::Kind;
    const auto kindAt = [&](std::size_t row, std::size_t column) {
        return column < sheet.rows[row].size() ? sheet.rows[row][column].kind : Kind::Blank;
    };
    // Row 3 holds "1E4", "0012", "020", "47.50", "16.25"; row 4 " 10", "", "1e3"; row 5 "0.5", "100", "0".
    for (std::size_t row = 1; row < sheet.rows.size(); ++row) {
        for (std::size_t column : {0, 1, 2, 3, 7, 8})
            EXPECT_EQ(kindAt(row, column), row == 4 && column == 3 ? Kind::Blank : Kind::Text)
                << "row " << row << " column " << column;
    }
    const std::vector<std::tuple<std::size_t, std::size_t, Kind>> dimensions{
        {1, 4, Kind::Number}, {1, 5, Kind::Number}, {1, 6, Kind::Number}, {3, 4, Kind::Text},
        {3, 5, Kind::Text},   {3, 6, Kind::Number}, {4, 4, Kind::Text},   {4, 5, Kind::Blank},
        {4, 6, Kind::Text},   {5, 4, Kind::Number}, {5, 5, Kind::Number}, {5, 6, Kind::Number},
    };
    for (const auto& [row, column, kind] : dimensions)
        EXPECT_EQ(kindAt(row, column), kind) << "row " << row << " column " << column;
    EXPECT_EQ(sheet.rows[3][3].value, "0012");
    EXPECT_EQ(sheet.rows[3][1].value, "1E4");
    EXPECT_EQ(sheet.rows[3][6].value, "16.25");
    EXPECT_EQ(sheet.rows[4][4].value, " 10");
}

TEST_F(ResultExportTest, XlsxHasABoldFrozenHeaderTextFormatsAndColumnWidths)
{
    const auto target = folder_ / "out.xlsx";
    ASSERT_TRUE(exportResults(search("6204"), kColumns, ExportFormat::Xlsx, target, false).ok());
    const auto sheet = test::readXlsx(target);
    EXPECT_EQ(sheet.sheetNames, std::vector<std::string>{"搜索结果"});
    EXPECT_EQ(sheet.frozenPane, "frozen ySplit=1");
    EXPECT_FALSE(sheet.hasSharedStrings); // constant-memory mode writes strings in place
    ASSERT_GE(sheet.rows.size(), 2u);
    for (const auto& cell : sheet.rows[0]) {
        ASSERT_LT(static_cast<std::size_t>(cell.style), sheet.formats.size());
        EXPECT_TRUE(sheet.formats[cell.style].bold) << cell.value;
    }
    for (const auto& cell : sheet.rows[1]) {
        ASSERT_LT(static_cast<std::size_t>(cell.style), sheet.formats.size());
        EXPECT_FALSE(sheet.formats[cell.style].bold) << cell.value;
        if (cell.kind == test::SheetCell::Kind::Text) {
            EXPECT_EQ(sheet.formats[cell.style].numberFormat, 49) << cell.value; // "@"
        }
    }
    ASSERT_EQ(sheet.columnWidths.size(), kHeader.size());
    EXPECT_GT(sheet.columnWidths.at(9), sheet.columnWidths.at(2)); // the description is the widest
    EXPECT_GT(sheet.columnWidths.at(2), sheet.columnWidths.at(5)); // a model number is wider than a size
}

struct ReplaceCase {
    const char* name;
    ExportFormat format;
    bool replace;
};

void PrintTo(const ReplaceCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExistingTarget : public ResultExportTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ExistingTarget, IsKeptUnlessToBeReplaced)
{
    const auto target = folder_ / "out.file";
    test::writeFile(target, "the user's own file");
    const auto written = exportResults(search("6204"), kColumns, GetParam().format, target, GetParam().replace);
    if (GetParam().replace) {
        ASSERT_TRUE(written.ok()) << written.error().message;
        EXPECT_NE(test::fileBytes(target), "the user's own file");
    } else {
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().kind, ExportFailureKind::TargetExists);
        EXPECT_NE(written.error().message.find(target.string()), std::string::npos);
        EXPECT_EQ(test::fileBytes(target), "the user's own file");
    }
    EXPECT_EQ(test::folderEntries(folder_.path()), (std::vector<std::string>{"db1.lcz", "out.file"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExistingTarget,
                         testing::Values(ReplaceCase{"CsvKept", ExportFormat::Csv, false},
                                         ReplaceCase{"CsvReplaced", ExportFormat::Csv, true},
                                         ReplaceCase{"XlsxKept", ExportFormat::Xlsx, false},
                                         ReplaceCase{"XlsxReplaced", ExportFormat::Xlsx, true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct CancelCase {
    const char* name;
    ExportFormat format;
    std::size_t cancelAtCall; // the progress call that says stop, counted from 0
};

void PrintTo(const CancelCase& row, std::ostream* out)
{
    *out << row.name;
}

class CancelledExport : public ResultExportTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledExport, LeavesNoFileAndTheOldOneUntouched)
{
    const auto target = folder_ / "out.file";
    test::writeFile(target, "the user's own file");
    std::size_t calls = 0;
    const auto written = exportResults(search(""), kColumns, GetParam().format, target, true,
                                       [&](std::size_t, std::size_t) { return calls++ < GetParam().cancelAtCall; });
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ExportFailureKind::Cancelled);
    EXPECT_EQ(calls, GetParam().cancelAtCall + 1);
    EXPECT_EQ(test::fileBytes(target), "the user's own file");
    EXPECT_EQ(test::folderEntries(folder_.path()), (std::vector<std::string>{"db1.lcz", "out.file"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, CancelledExport,
                         testing::Values(CancelCase{"CsvAtTheStart", ExportFormat::Csv, 0},
                                         CancelCase{"CsvAfterTheLastRow", ExportFormat::Csv, 1},
                                         CancelCase{"XlsxAtTheStart", ExportFormat::Xlsx, 0},
                                         CancelCase{"XlsxAfterTheLastRow", ExportFormat::Xlsx, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ResultExportTest, ProgressRunsFromNoRowToAllRows)
{
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    const auto outcome = search("6204");
    ASSERT_TRUE(exportResults(outcome, kColumns, ExportFormat::Xlsx, folder_ / "out.xlsx", false,
                              [&](std::size_t done, std::size_t total) {
                                  calls.emplace_back(done, total);
                                  return true;
                              })
                    .ok());
    const std::size_t total = exportRowCount(outcome);
    ASSERT_EQ(total, 5u);
    EXPECT_EQ(calls, (std::vector<std::pair<std::size_t, std::size_t>>{{0, total}, {total, total}}));
}

struct UnwritableCase {
    const char* name;
    ExportFormat format;
    const char* target; // under the test folder
};

void PrintTo(const UnwritableCase& row, std::ostream* out)
{
    *out << row.name;
}

class UnwritableTarget : public ResultExportTest, public testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTarget, FailsWithAMessageAndLeavesNothing)
{
    std::filesystem::create_directory(folder_ / "locked");
    ::chmod((folder_ / "locked").c_str(), 0555);
    std::filesystem::create_directory(folder_ / "a folder.csv");
    const auto target = folder_ / GetParam().target;
    const auto written = exportResults(search("6204"), kColumns, GetParam().format, target, true);
    ::chmod((folder_ / "locked").c_str(), 0755);
    if (::geteuid() == 0 && std::string(GetParam().name).starts_with("Locked"))
        GTEST_SKIP() << "root writes into a read-only folder";
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ExportFailureKind::CannotWrite);
    EXPECT_NE(written.error().message.find(target.string()), std::string::npos) << written.error().message;
    EXPECT_TRUE(test::folderEntries(folder_ / "locked").empty());
    EXPECT_EQ(test::folderEntries(folder_.path()), (std::vector<std::string>{"a folder.csv", "db1.lcz", "locked"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, UnwritableTarget,
                         testing::Values(UnwritableCase{"LockedFolderCsv", ExportFormat::Csv, "locked/out.csv"},
                                         UnwritableCase{"LockedFolderXlsx", ExportFormat::Xlsx, "locked/out.xlsx"},
                                         UnwritableCase{"MissingFolderCsv", ExportFormat::Csv, "missing/out.csv"},
                                         UnwritableCase{"MissingFolderXlsx", ExportFormat::Xlsx, "missing/out.xlsx"},
                                         UnwritableCase{"TargetIsAFolder", ExportFormat::Csv, "a folder.csv"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Overwrites one 1024-byte page of the file with random bytes, as a bad sector would.
void damagePage(const std::filesystem::path& file, std::size_t page)
{
    std::string bytes(1024, '\0');
    unsigned seed = 7;
    for (auto& byte : bytes)
        byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(page * 1024));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DamagedCatalogueExport : public testing::TestWithParam<ExportFormat> {};

// The table's pages come first in the file: page 100 holds rows in the middle of the full list.
TEST_P(DamagedCatalogueExport, FailsAndLeavesNoFile)
{
    test::TempFolder folder;
    std::vector<CatalogueRow> rows;
    for (std::size_t i = 0; i < 6000; ++i)
        rows.push_back({test::numbered("C", i), "6204", "", "20", "47", "14", "SKF", "深沟球轴承", "深沟球轴承"});
    test::buildCatalogue(folder / "db1.lcz", rows);
    damagePage(folder / "db1.lcz", 100);
    CatalogueStore store(folder / "db1.lcz", test::kTestPassword);
    auto outcome = searchCatalogue({}, store);
    ASSERT_TRUE(outcome.ok());
    const auto written = exportResults(outcome.value(), kColumns, GetParam(), folder / "out", false);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ExportFailureKind::Damaged);
    EXPECT_EQ(test::folderEntries(folder.path()), std::vector<std::string>{"db1.lcz"});
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedCatalogueExport, testing::Values(ExportFormat::Csv, ExportFormat::Xlsx),
                         [](const auto& row) { return row.param == ExportFormat::Csv ? "Csv" : "Xlsx"; });

// A result that knows its count and must not be read.
class UnreadRows final : public RowBlockReader {
public:
    explicit UnreadRows(std::size_t count) : count_(count) {}
    [[nodiscard]] std::size_t count() const override { return count_; }
    [[nodiscard]] bool read(std::size_t, std::size_t, std::vector<CatalogueRow>&) override
    {
        ADD_FAILURE() << "a row was read";
        return false;
    }

private:
    std::size_t count_;
};

TEST(XlsxRowLimit, MoreRowsThanASheetHoldsAreRefusedBeforeAnyFileIsMade)
{
    test::TempFolder folder;
    SearchOutcome outcome;
    outcome.fuzzy = ResultSet(std::make_shared<UnreadRows>(1048576));
    const auto written = exportResults(outcome, kColumns, ExportFormat::Xlsx, folder / "out.xlsx", false);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ExportFailureKind::TooManyRows);
    EXPECT_TRUE(test::folderEntries(folder.path()).empty());
}

} // namespace
} // namespace vantorel
