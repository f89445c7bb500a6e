// A catalogue with a damaged page: a row that cannot be read is an error, never a blank row given as data.
#include "catalogue/catalogue_store.h"
#include "catalogue/equivalents.h"
#include "catalogue/search_outcome.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace vantorel {
namespace {

constexpr std::size_t kRows = 6000;

std::vector<CatalogueRow> manyRows()
{
    std::vector<CatalogueRow> rows;
    for (std::size_t i = 0; i < kRows; ++i) {
        const auto n = std::to_string(i);
        rows.push_back({"C" + n, "6" + n, "2" + n, "20", "47", "14", "SKF", "深沟球轴承 " + n, "深沟球轴承"});
    }
    return rows;
}

// Overwrites one 1024-byte page with random bytes, as a bad sector or a cut copy would.
void damagePage(const std::filesystem::path& file, std::size_t page)
{
    std::mt19937 random(static_cast<unsigned>(page));
    std::string bytes(1024, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(page * 1024));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DamagedPage : public testing::Test {
protected:
    void SetUp() override { test::buildCatalogue(file(), manyRows()); }
    [[nodiscard]] std::filesystem::path file() const { return folder_ / "db1.lcz"; }

    test::TempFolder folder_;
};

// The rows are written before the indexes, so the table's pages come first: page 100 holds rows in the
// middle of the full list, which is counted from an index and so still opens.
TEST_F(DamagedPage, ReadingADamagedRowMarksTheResultFailed)
{
    damagePage(file(), 100);
    CatalogueStore store(file(), test::kTestPassword);
    const auto rows = store.run(fullListQuery());
    ASSERT_TRUE(rows.ok()) << rows.error().message();
    ASSERT_EQ(rows->count(), kRows);
    EXPECT_EQ(rows->cell(0, CanX), "C0");
    EXPECT_FALSE(rows->failed());
    std::size_t blank = 0;
    for (std::size_t i = 0; i < rows->count(); ++i)
        blank += rows->cell(i, CanX).empty() ? 1 : 0;
    EXPECT_GT(blank, 0u) << "page 100 holds no rows of the table";
    EXPECT_TRUE(rows->failed());
}

TEST_F(DamagedPage, ASearchWhoseFirstRowsCannotBeReadFails)
{
    // Rows "6" + n with n from 1000 are the prefix result of "61"; damage every page of the table.
    for (std::size_t page = 2; page < 200; page += 3)
        damagePage(file(), page);
    CatalogueStore store(file(), test::kTestPassword);
    SearchCriteria criteria;
    criteria.modelNumber = "61";
    const auto outcome = searchCatalogue(criteria, store);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().kind, CatalogueErrorKind::Damaged);
    EXPECT_EQ(outcome.error().message(), file().string() + ": the file is damaged: some rows cannot be read");
}

// The index of a row that cannot be read once page 100 is damaged: found one at a time, since a block of
// the full list that meets the page reads blank as a whole.
std::size_t firstUnreadableRow(const std::filesystem::path& file)
{
    CatalogueStore store(file, test::kTestPassword);
    for (std::size_t i = 0; i < kRows; ++i) {
        const auto row = store.run({{{CanX, Comparison::Equals, test::numbered("C", i)}}});
        if (row && row->count() == 1 && row->cell(0, CanX).empty())
            return i;
    }
    return kRows;
}

TEST_F(DamagedPage, ASearchByMeasuredSizeThatMeetsADamagedRowFails)
{
    damagePage(file(), 100);
    CatalogueStore store(file(), test::kTestPassword);
    MeasuredQuery query;
    query.inner = *parseMillimetres("20");
    query.limit = kRows;
    const auto found = store.findNear(query);
    ASSERT_FALSE(found.ok()) << "rows given, the first blank: " << firstUnreadableRow(file());
    EXPECT_EQ(found.error().kind, CatalogueErrorKind::Damaged);
    EXPECT_EQ(found.error().message(), file().string() + ": the file is damaged: some rows cannot be read");
}

// A row of the damaged page is the one the model number names: its 新型号 cannot be read, so there is
// no designation to look for, which must not read as "no equivalents".
TEST_F(DamagedPage, EquivalentsOfADamagedRowFail)
{
    damagePage(file(), 100);
    const auto blank = firstUnreadableRow(file());
    ASSERT_LT(blank, kRows) << "page 100 holds no rows of the table";
    CatalogueStore store(file(), test::kTestPassword);
    const auto found = findEquivalents(store, test::numbered("C", blank), "参照型号");
    ASSERT_FALSE(found.ok()) << found->designations.size() << " designations, " << found->count() << " rows";
    EXPECT_EQ(found.error().kind, CatalogueErrorKind::Damaged);
    EXPECT_EQ(found.error().message(), file().string() + ": the file is damaged: some rows cannot be read");
}

TEST_F(DamagedPage, AnUndamagedFileNeverFails)
{
    CatalogueStore store(file(), test::kTestPassword);
    const auto rows = store.run(fullListQuery());
    ASSERT_TRUE(rows.ok());
    for (std::size_t i = 0; i < rows->count(); ++i)
        ASSERT_EQ(rows->cell(i, CanX), test::numbered("C", i));
    EXPECT_FALSE(rows->failed());
    MeasuredQuery query;
    query.inner = *parseMillimetres("20");
    query.limit = kRows;
    const auto near = store.findNear(query);
    ASSERT_TRUE(near.ok()) << near.error().message();
    EXPECT_EQ(near->rows.count(), kRows);
    const auto equivalents = findEquivalents(store, "C3000", "参照型号");
    ASSERT_TRUE(equivalents.ok()) << equivalents.error().message();
    EXPECT_EQ(equivalents->count(), 1u);
}

} // namespace
} // namespace vantorel
