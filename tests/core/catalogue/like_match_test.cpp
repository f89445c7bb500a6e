#include "catalogue/catalogue_store.h"
#include "catalogue/like_match.h"
#include "catalogue/sqlite_db.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

// Our matcher stands in for LIKE on patterns LIKE refuses, so it must agree with LIKE everywhere else.
TEST(LikeMatches, AgreesWithSqliteLike)
{
    const std::vector<std::string> values{"",    "6204", "6204-2RS", "62",       "162",  "nu206e", "NU206E", "äbc",
                                          "ÄBC", "a%b",  "a_b",      "轴承6204", "6_04", "x\ny",   "aaab"};
    const std::vector<std::string> patterns{
        "%", "",    "62%",  "6_04%",  "%04",    "NU2%", "nu2%E",  "_bc",   "äBC",  "a%b%", "a_b",   "轴_%", "%%",
        "_", "x_y", "a%ab", "%%%6%%", "a%%%%b", "_%%_", "%a%a%b", "6%4%S", "6204", "ÄBC%", "62-%Z", "%2%0%"};
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    SqliteDb db(raw);
    Statement like(db.get(), "SELECT ?1 LIKE ?2");
    ASSERT_TRUE(like.ok());
    for (const auto& value : values) {
        for (const auto& pattern : patterns) {
            like.reset();
            like.bindText(1, value);
            like.bindText(2, pattern);
            ASSERT_EQ(like.step(), SQLITE_ROW);
            EXPECT_EQ(likeMatches(value, pattern), like.int64(0) == 1)
                << '"' << value << "\" LIKE \"" << pattern << '"';
        }
    }
}

TEST(LikeMatches, ModelNumbersTooLongForLikeAreSearchedNotRefused)
{
    test::TempFolder folder;
    const std::string longNumber(60000, '6');
    test::buildCatalogue(folder / "db1.lcz",
                         {CatalogueRow{longNumber + "Z", longNumber + "Z", "", "", "", "", "SKF", "", ""},
                          CatalogueRow{"6204", "6204", "", "", "", "", "SKF", "", ""}});
    CatalogueStore store(folder / "db1.lcz", test::kTestPassword);
    const auto found =
        store.run({{{NewX, Comparison::BeginsWith, longNumber + "%"}, {Pingpai, Comparison::Equals, "SKF"}}});
    ASSERT_TRUE(found.ok()) << found.error().message();
    ASSERT_EQ(found->count(), 1u);
    EXPECT_EQ(found->cell(0, CanX), longNumber + "Z");
}

} // namespace
} // namespace vantorel
