// Result sets larger than their block cache, over a real catalogue file and over rows in memory.
#include "catalogue/catalogue_store.h"
#include "catalogue/result_set.h"
#include "catalogue/sqlite_db.h"
#include "tests/support/memory_rows.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantorel {
namespace {

// 48 rows a block, 32 blocks cached: 1,536 rows fit in the cache, these do not.
constexpr std::size_t kBlockRows = 48;
constexpr std::size_t kCachedRows = 48 * 32;
constexpr std::size_t kRows = kCachedRows + 464; // 2,000: 42 blocks, the last one short

// Row i: every column tells its number, so a row read from the wrong place shows.
CatalogueRow numberedRow(std::size_t i)
{
    const auto n = std::to_string(i);
    return {"R" + n, "N" + n,    "O" + n,     n, std::to_string(i + 10), std::to_string(i % 7),
            "B" + n, "row " + n, "深沟球轴承"};
}

std::vector<CatalogueRow> numberedRows(std::size_t count)
{
    std::vector<CatalogueRow> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(numberedRow(i));
    return rows;
}

// Reads in an order that crosses every block boundary and comes back to blocks long evicted.
std::vector<std::size_t> readingOrder(std::size_t count)
{
    std::vector<std::size_t> order;
    for (std::size_t boundary = kBlockRows; boundary < count; boundary += kBlockRows) {
        order.push_back(boundary - 1);
        order.push_back(boundary);
    }
    for (std::size_t i = 0; i < count; ++i) // all of it, forwards: the first blocks leave the cache
        order.push_back(i);
    for (std::size_t i = count; i-- > 0;) // and backwards: they come back
        order.push_back(i);
    order.push_back(0);
    order.push_back(count - 1);
    return order;
}

void expectRowsAt(const ResultSet& result, const std::vector<CatalogueRow>& expected)
{
    ASSERT_EQ(result.count(), expected.size());
    for (const auto i : readingOrder(expected.size())) {
        ASSERT_EQ(result.cell(i, CanX), expected[i][CanX]) << "row " << i;
        ASSERT_EQ(result.cell(i, Cont), expected[i][Cont]) << "row " << i;
    }
    for (const auto i : {std::size_t{0}, kBlockRows, kCachedRows, expected.size() - 1})
        if (i < expected.size()) {
            EXPECT_EQ(result.row(i), expected[i]) << "row " << i;
        }
}

class LargeCatalogue : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<test::TempFolder>();
        test::buildCatalogue(file(), numberedRows(kRows));
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static std::filesystem::path file() { return *folder_ / "db1.lcz"; }

    CatalogueStore store_{file(), test::kTestPassword};

private:
    static std::unique_ptr<test::TempFolder> folder_;
};

std::unique_ptr<test::TempFolder> LargeCatalogue::folder_;

TEST_F(LargeCatalogue, TheFullListReadsEveryRowAcrossBlocksAndAfterEviction)
{
    const auto result = store_.run(fullListQuery());
    ASSERT_TRUE(result.ok()) << result.error().message();
    expectRowsAt(result.value(), numberedRows(kRows));
}

TEST_F(LargeCatalogue, AListedResultReadsEveryRowAcrossBlocksAndAfterEviction)
{
    // Every row has this type: the rowids come from the type's index, and are listed one by one.
    const auto result = store_.run({{{Leixing, Comparison::Equals, "深沟球轴承"}}});
    ASSERT_TRUE(result.ok()) << result.error().message();
    expectRowsAt(result.value(), numberedRows(kRows));
}

TEST_F(LargeCatalogue, ASparseListedResultReadsItsOwnRows)
{
    // Every row whose thickness is "3": every seventh row, so no block holds neighbours.
    const auto result = store_.run({{{Houdu, Comparison::Equals, "3"}}});
    ASSERT_TRUE(result.ok()) << result.error().message();
    std::vector<CatalogueRow> expected;
    for (std::size_t i = 3; i < kRows; i += 7)
        expected.push_back(numberedRow(i));
    expectRowsAt(result.value(), expected);
}

TEST(ResultSetCache, KeepsTheLast32BlocksReadAndReadsAnEvictedOneAgain)
{
    auto rows = std::make_shared<test::MemoryRows>(numberedRows(kRows));
    const ResultSet result(rows);
    const auto touchBlock = [&](std::size_t block) { (void)result.cell(block * kBlockRows + 5, CanX); };

    for (std::size_t block = 0; block < 32; ++block)
        touchBlock(block);
    EXPECT_EQ(rows->blocksRead(), 32u);
    touchBlock(0); // still cached, and now the most recently used
    touchBlock(31);
    EXPECT_EQ(rows->blocksRead(), 32u);

    touchBlock(32); // the 33rd block evicts the least recently used: block 1
    EXPECT_EQ(rows->blocksRead(), 33u);
    touchBlock(0);
    EXPECT_EQ(rows->blocksRead(), 33u);
    touchBlock(1);
    EXPECT_EQ(rows->blocksRead(), 34u);
    EXPECT_EQ(result.cell(kBlockRows + 5, CanX), "R53");
}

TEST(ResultSetCache, ReadsTheShortLastBlockWhole)
{
    auto rows = std::make_shared<test::MemoryRows>(numberedRows(kRows));
    const ResultSet result(rows);
    constexpr std::size_t lastBlockStart = kRows / kBlockRows * kBlockRows;
    EXPECT_EQ(result.row(kRows - 1), numberedRow(kRows - 1));
    EXPECT_EQ(result.row(lastBlockStart), numberedRow(lastBlockStart));
    EXPECT_EQ(rows->blocksRead(), 1u);
}

TEST(ResultSetCache, IsSharedByCopies)
{
    auto rows = std::make_shared<test::MemoryRows>(numberedRows(kRows));
    const ResultSet result(rows);
    const ResultSet copy = result;
    EXPECT_EQ(copy.cell(100, CanX), "R100");
    EXPECT_EQ(result.cell(101, CanX), "R101");
    EXPECT_EQ(rows->blocksRead(), 1u);
}

TEST(FullList, OfATableWithRowidGapsListsTheRowsThatAreThere)
{
    test::TempFolder folder;
    const auto file = folder / "db1.lcz";
    test::buildCatalogue(file, numberedRows(kRows));
    {
        // Gaps at the start, inside blocks, across a block boundary and at the end.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        SqliteDb db(raw);
        ASSERT_EQ(sqlite3_key(db.get(), test::kTestPassword, 13), SQLITE_OK);
        ASSERT_TRUE(execute(db.get(), "DELETE FROM bearing WHERE rowid IN (1, 2, 50, 96, 97, 98, 2000);"
                                      "DELETE FROM bearing WHERE rowid BETWEEN 1000 AND 1100"))
            << lastError(db.get());
    }
    std::vector<CatalogueRow> expected;
    for (std::size_t i = 0; i < kRows; ++i) {
        const auto rowid = i + 1;
        const bool deleted = rowid == 1 || rowid == 2 || rowid == 50 || (rowid >= 96 && rowid <= 98) || rowid == 2000
                             || (rowid >= 1000 && rowid <= 1100);
        if (!deleted)
            expected.push_back(numberedRow(i));
    }

    CatalogueStore store(file, test::kTestPassword);
    const auto result = store.run(fullListQuery());
    ASSERT_TRUE(result.ok()) << result.error().message();
    expectRowsAt(result.value(), expected);
    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(summary->rows, expected.size());
}

TEST(FullList, OfAnEmptyCatalogueHasNoRows)
{
    test::TempFolder folder;
    test::buildCatalogue(folder / "db1.lcz", {});
    CatalogueStore store(folder / "db1.lcz", test::kTestPassword);
    const auto result = store.run(fullListQuery());
    ASSERT_TRUE(result.ok()) << result.error().message();
    EXPECT_EQ(result->count(), 0u);
}

} // namespace
} // namespace vantorel
