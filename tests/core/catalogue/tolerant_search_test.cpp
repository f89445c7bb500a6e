#include "catalogue/catalogue_opener.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/jet_memory_catalogue.h"
#include "catalogue/query_runner.h"
#include "catalogue/search_outcome.h"
#include "catalogue/sql_text.h"
#include "common/text_file.h"
#include "designation/designation_key.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantorel {
namespace {

using testing::UnorderedElementsAreArray;

// Where the designation keys come from: the table `build` writes, or the fallback made on first use.
enum class KeySource { BuiltFile, OlderFile, JetCopy };

// A catalogue as files made before designation keys existed: the table is simply not there.
void dropDesignationKeys(const std::filesystem::path& file)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    SqliteDb db(raw);
    ASSERT_EQ(sqlite3_key(db.get(), test::kTestPassword, 13), SQLITE_OK);
    ASSERT_TRUE(execute(db.get(), "DROP TABLE bearing_key; VACUUM")) << lastError(db.get());
}

std::shared_ptr<CatalogueConnection> openSource(KeySource source, const std::filesystem::path& file)
{
    if (source == KeySource::JetCopy) {
        auto memory = copyIntoMemory(test::smallCatalogueRows(), "memory");
        return memory ? memory.value() : nullptr;
    }
    test::buildSmallCatalogue(file);
    if (source == KeySource::OlderFile)
        dropDesignationKeys(file);
    auto opened = openCatalogue(file, test::kTestPassword);
    return opened ? opened->connection : nullptr;
}

std::vector<std::string> referenceNumbers(const ResultSet& result)
{
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < result.count(); ++i)
        numbers.push_back(result.cell(i, CanX));
    return numbers;
}

struct TolerantCase {
    const char* name;
    Column column;
    Comparison comparison;
    std::string typed;
    std::vector<std::string> expected; // can_x of the rows found
};

const std::vector<std::string> kSealed{"6204-2RSH", "6204-2RSR", "6204DDU"};

const TolerantCase kCases[] = {
    {"AsStored", NewX, Comparison::KeyEquals, "6204-2RS", kSealed},
    {"FullWidth", NewX, Comparison::KeyEquals, "６２０４－２ＲＳ", kSealed},
    {"SpacedLowerCase", NewX, Comparison::KeyEquals, "6204 2rs", kSealed},
    {"RunTogether", NewX, Comparison::KeyEquals, "62042RS", kSealed},
    {"ExactIsNotPrefix", NewX, Comparison::KeyEquals, "6204", {"6204"}},
    {"Prefix", NewX, Comparison::KeyBeginsWith, "62-04", {"6204", "6204-2RSH", "6204-2RSR", "6204DDU", "6204ZZ"}},
    {"PrefixFullWidth",
     NewX,
     Comparison::KeyBeginsWith,
     "６２０４－２",
     {"6204-2RSH", "6204-2RSR", "6204DDU", "6204ZZ"}},
    {"PercentIsLiteral", NewX, Comparison::KeyBeginsWith, "62%", {"62%X"}},
    {"UnderscoreIsLiteral", NewX, Comparison::KeyBeginsWith, "6_0", {"6_04"}},
    {"ReferenceColumn", CanX, Comparison::KeyEquals, "nu 206 ecp", {"NU206 ECP"}},
    {"OldColumn", OldX, Comparison::KeyEquals, "180.204", kSealed},
    {"StoredSpacesIgnored", NewX, Comparison::KeyEquals, "spaced", {"  SPACED"}},
    {"NonAsciiCaseKept", NewX, Comparison::KeyEquals, "äbc 1", {"äbc-1"}},
    {"NothingMatches", NewX, Comparison::KeyEquals, "6205", {}},
};

class TolerantMatching : public testing::TestWithParam<std::tuple<TolerantCase, KeySource>> {};

TEST_P(TolerantMatching, FindsModelNumbersHoweverTyped)
{
    const auto& [param, source] = GetParam();
    test::TempFolder folder;
    const auto connection = openSource(source, folder / "db1.lcz");
    ASSERT_NE(connection, nullptr);
    const auto result = runQuery(connection, {{{param.column, param.comparison, designationKey(param.typed)}}});
    ASSERT_TRUE(result) << lastError(connection->db());
    EXPECT_THAT(referenceNumbers(*result), UnorderedElementsAreArray(param.expected));
}

std::string caseName(const testing::TestParamInfo<std::tuple<TolerantCase, KeySource>>& info)
{
    static const char* const kSourceNames[] = {"BuiltFile", "OlderFile", "JetCopy"};
    return std::string(std::get<0>(info.param).name) + "_" + kSourceNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TolerantMatching,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(KeySource::BuiltFile, KeySource::OlderFile,
                                                          KeySource::JetCopy)),
                         caseName);

TEST(TolerantSearch, OtherCriteriaWorkAsUsual)
{
    test::TempFolder folder;
    test::buildSmallCatalogue(folder / "db1.lcz");
    CatalogueStore store(folder / "db1.lcz", test::kTestPassword);
    SearchCriteria criteria;
    criteria.modelNumber = "6204 2rs";
    criteria.brand = "nsk";
    const auto outcome = searchCatalogue(criteria, store, ModelMatching::Tolerant);
    ASSERT_TRUE(outcome.ok());
    ASSERT_TRUE(outcome->exact);
    EXPECT_THAT(referenceNumbers(*outcome->exact), UnorderedElementsAreArray({"6204DDU"}));
    EXPECT_THAT(referenceNumbers(outcome->fuzzy), UnorderedElementsAreArray({"6204DDU"}));
    EXPECT_EQ(outcome->status, "共搜索到1条记录");

    // Off, the same input finds nothing: the stored text has a '-'.
    const auto plain = searchCatalogue(criteria, store);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain->exact->count(), 0U);
    EXPECT_EQ(plain->fuzzy.count(), 0U);
}

TEST(TolerantSearch, AnOlderFileStaysUnchangedAndAnswersAgain)
{
    test::TempFolder folder;
    const auto file = folder / "db1.lcz";
    test::buildSmallCatalogue(file);
    dropDesignationKeys(file);
    const auto before = readTextFile(file);
    ASSERT_TRUE(before.ok());
    CatalogueStore store(file, test::kTestPassword);
    for (int round = 0; round < 2; ++round) {
        for (const auto& [column, count] : {std::pair{NewX, 3U}, std::pair{CanX, 2U}}) {
            const auto result = store.run({{{column, Comparison::KeyBeginsWith, designationKey("6204-2r")}}});
            ASSERT_TRUE(result.ok()) << result.error().message() << ", column " << column << ", round " << round;
            EXPECT_EQ(result->count(), count) << "column " << column << ", round " << round;
        }
    }
    EXPECT_EQ(readTextFile(file).value(), before.value());
    EXPECT_FALSE(std::filesystem::exists(folder / "db1.lcz-journal"));
}

// The built file's keys are found through their own index.
TEST(TolerantSearch, BuiltFileUsesTheKeyIndex)
{
    test::TempFolder folder;
    test::buildSmallCatalogue(folder / "db1.lcz");
    auto opened = openCatalogue(folder / "db1.lcz", test::kTestPassword);
    ASSERT_TRUE(opened.ok());
    for (const auto comparison : {Comparison::KeyEquals, Comparison::KeyBeginsWith}) {
        const auto sql = selectSql({{{NewX, comparison, "6204"}}}, "rowid");
        Statement plan(opened->connection->db(), "EXPLAIN QUERY PLAN " + sql.sql);
        ASSERT_TRUE(plan.ok()) << lastError(opened->connection->db());
        std::string detail;
        while (plan.step() == SQLITE_ROW)
            detail += std::string(plan.text(3)) + "\n";
        EXPECT_THAT(detail, testing::HasSubstr("SEARCH TABLE bearing_key USING PRIMARY KEY")) << detail;
        EXPECT_THAT(detail, testing::Not(testing::HasSubstr("SCAN"))) << detail;
    }
}

} // namespace
} // namespace vantorel
