#include "catalogue/catalogue_opener.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/sql_text.h"
#include "common/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ostream>

namespace vantorel {
namespace {

using testing::UnorderedElementsAreArray;

std::vector<std::string> referenceNumbers(const ResultSet& result)
{
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < result.count(); ++i)
        numbers.push_back(result.cell(i, CanX));
    return numbers;
}

class SmallCatalogue : public testing::Test {
protected:
    void SetUp() override { test::buildSmallCatalogue(file()); }
    [[nodiscard]] std::filesystem::path file() const { return folder_ / "db1.lcz"; }

    std::vector<std::string> found(const CatalogueQuery& query)
    {
        auto result = store_.run(query);
        EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message());
        return result.ok() ? referenceNumbers(result.value()) : std::vector<std::string>{};
    }

    test::TempFolder folder_;
    CatalogueStore store_{folder_ / "db1.lcz", test::kTestPassword};
};

struct MatchCase {
    const char* name;
    Column column;
    Comparison comparison;
    std::string value;
    std::vector<std::string> expected; // can_x of the rows found
};

void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << c.name << ": " << kColumnNames[c.column] << (c.comparison == Comparison::Equals ? " = " : " begins with ")
         << '"' << c.value << '"';
}

class Matching : public SmallCatalogue, public testing::WithParamInterface<MatchCase> {};

TEST_P(Matching, ComparesAsJetDoes)
{
    const auto& param = GetParam();
    EXPECT_THAT(found({{{param.column, param.comparison, param.value}}}), UnorderedElementsAreArray(param.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, Matching,
    testing::Values(
        MatchCase{"ExactModel", NewX, Comparison::Equals, "6204-2RS", {"6204-2RSH", "6204-2RSR", "6204DDU"}},
        MatchCase{"AsciiCaseFolded", NewX, Comparison::Equals, "6204-2rs", {"6204-2RSH", "6204-2RSR", "6204DDU"}},
        MatchCase{"AsciiCaseFoldedInPrefix", CanX, Comparison::BeginsWith, "nu206%", {"NU206 ECP", "nu206ew"}},
        MatchCase{"NonAsciiNotFolded", NewX, Comparison::Equals, "äbc-1", {"äbc-1"}},
        MatchCase{"PrefixMatchesLongerNotInner",
                  NewX,
                  Comparison::BeginsWith,
                  "62%",
                  {"6204", "6204-2RSH", "6204-2RSR", "6204DDU", "6204ZZ", "62", "620", "62-Z", "62%X"}},
        MatchCase{"PercentIsWildcard",
                  NewX,
                  Comparison::BeginsWith,
                  "6%4%",
                  {"6204", "6204-2RSH", "6204-2RSR", "6204DDU", "6204ZZ", "6_04"}},
        MatchCase{"UnderscoreIsWildcard",
                  NewX,
                  Comparison::BeginsWith,
                  "6_04%",
                  {"6204", "6204-2RSH", "6204-2RSR", "6204DDU", "6204ZZ", "6_04"}},
        MatchCase{"ApostropheIsOrdinary", NewX, Comparison::Equals, "O'BRIEN-1", {"O'BRIEN-1"}},
        MatchCase{"LeadingSpacesNotTrimmed", NewX, Comparison::Equals, "  SPACED", {"  SPACED"}},
        MatchCase{"TrimmedValueDoesNotMatch", NewX, Comparison::Equals, "SPACED", {}},
        MatchCase{"DimensionWithSpaceIsOtherValue",
                  NeiJin,
                  Comparison::Equals,
                  "10",
                  {"62", "620", "62-Z", "162", "62%X", "6_04"}},
        MatchCase{"DimensionAsTypedWithSpace", NeiJin, Comparison::Equals, " 10", {"X10"}},
        MatchCase{"NoNumberConversion", Houdu, Comparison::Equals, "16.250", {}},
        MatchCase{"DecimalAsText", Houdu, Comparison::Equals, "16.25", {"30205"}},
        MatchCase{"TypeSentinelOfListIsAValue", Leixing, Comparison::Equals, "请选择轴承类型", {"SENTINEL"}},
        MatchCase{"EmptyTypeMatchesEmpty", Leixing, Comparison::Equals, "", {"TYPELESS"}},
        MatchCase{"LineBreakInValue", CanX, Comparison::Equals, "MULTI\nLINE", {"MULTI\nLINE"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SmallCatalogue, FullListGivesEveryRowInCatalogueOrderWithExactCount)
{
    const auto rows = test::smallCatalogueRows();
    const auto result = store_.run(fullListQuery());
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->count(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(result->row(i), rows[i]) << "row " << i;
}

TEST_F(SmallCatalogue, ConditionsJoinWithAnd)
{
    EXPECT_THAT(found({{{NewX, Comparison::Equals, "6204-2RS"}, {Pingpai, Comparison::Equals, "nsk"}}}),
                UnorderedElementsAreArray({"6204DDU"}));
}

TEST_F(SmallCatalogue, ReadsEveryColumnOfARowAsStored)
{
    const auto result = store_.run({{{CanX, Comparison::Equals, "NU206 ECP"}}});
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result->count(), 1u);
    EXPECT_EQ(result->row(0), (CatalogueRow{"NU206 ECP", "NU206E", "32206E", "30", "62", "16", "SKF",
                                            "圆柱滚子轴承，\"E\"型", "圆柱滚子轴承"}));
}

TEST_F(SmallCatalogue, SearchesLeaveTheFileUnchanged)
{
    const auto before = readTextFile(file());
    ASSERT_TRUE(before.ok());
    (void)found({{{NewX, Comparison::BeginsWith, "6%"}}});
    (void)found(fullListQuery());
    (void)store_.summary();
    EXPECT_EQ(readTextFile(file()).value(), before.value());
}

TEST_F(SmallCatalogue, NoticesAFileReplacedBetweenTwoSearches)
{
    EXPECT_EQ(found(fullListQuery()).size(), test::smallCatalogueRows().size());
    const auto replacement = folder_ / "new.lcz";
    test::buildCatalogue(replacement, {CatalogueRow{"NEW-1", "NEW-1", "", "1", "2", "3", "-", "", "深沟球轴承"}});
    std::filesystem::rename(replacement, file());
    EXPECT_THAT(found(fullListQuery()), UnorderedElementsAreArray({"NEW-1"}));
}

// `cat other.lcz > db1.lcz` keeps the inode, and `touch -d` can put the old modification time back; the
// change time cannot be set back, so the copy is still noticed.
TEST_F(SmallCatalogue, NoticesAFileOverwrittenInPlaceWithItsTimeRestored)
{
    auto rows = test::smallCatalogueRows();
    EXPECT_EQ(found({{{CanX, Comparison::Equals, "30205"}}}).size(), 1u);
    rows[0][CanX] = "OTHER";
    for (auto& row : rows)
        if (row[CanX] == "30205")
            row[CanX] = "30206";
    test::buildCatalogue(folder_ / "other.lcz", rows);
    ASSERT_EQ(std::filesystem::file_size(folder_ / "other.lcz"), std::filesystem::file_size(file()));

    struct stat before {};
    ASSERT_EQ(::stat(file().c_str(), &before), 0);
    std::filesystem::copy_file(folder_ / "other.lcz", file(), std::filesystem::copy_options::overwrite_existing);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file().c_str(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    EXPECT_TRUE(found({{{CanX, Comparison::Equals, "30205"}}}).empty());
    EXPECT_EQ(found({{{CanX, Comparison::Equals, "30206"}}}).size(), 1u);
}

TEST_F(SmallCatalogue, EarlierResultsStayReadableAfterTheFileIsReplaced)
{
    const auto before = store_.run({{{NewX, Comparison::Equals, "30205"}}});
    ASSERT_TRUE(before.ok());
    test::buildCatalogue(folder_ / "new.lcz", {});
    std::filesystem::rename(folder_ / "new.lcz", file());
    ASSERT_EQ(store_.run(fullListQuery())->count(), 0u);
    EXPECT_EQ(before->cell(0, CanX), "30205");
}

// Model-number searches must find their rows through an index, not by reading the whole table.
struct PlanCase {
    const char* name;
    CatalogueQuery query;
    const char* index;
};

void PrintTo(const PlanCase& c, std::ostream* out)
{
    *out << c.name << " through " << c.index;
}

class QueryPlan : public SmallCatalogue, public testing::WithParamInterface<PlanCase> {};

TEST_P(QueryPlan, UsesAnIndex)
{
    auto opened = openCatalogue(file(), test::kTestPassword);
    ASSERT_TRUE(opened.ok());
    const auto sql = selectSql(GetParam().query, nineColumnList());
    Statement plan(opened->connection->db(), "EXPLAIN QUERY PLAN " + sql.sql);
    ASSERT_TRUE(plan.ok());
    for (std::size_t i = 0; i < sql.values.size(); ++i)
        plan.bindText(static_cast<int>(i) + 1, sql.values[i]);
    // One line per table or index the query reads: "SEARCH" when it looks rows up by a key, "SCAN" when
    // it reads through all of them ("SCAN TABLE bearing" before SQLite 3.36, "SCAN bearing" since).
    std::vector<std::string> steps;
    while (plan.step() == SQLITE_ROW)
        steps.emplace_back(plan.text(3));
    ASSERT_FALSE(steps.empty());
    const std::string byIndex = std::string(" INDEX ") + GetParam().index + " (";
    EXPECT_THAT(steps, testing::Contains(testing::AllOf(testing::StartsWith("SEARCH "), testing::HasSubstr(byIndex))));
    EXPECT_THAT(steps, testing::Each(testing::Not(testing::StartsWith("SCAN"))));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, QueryPlan,
    testing::Values(PlanCase{"ExactNew", {{{NewX, Comparison::Equals, "6204"}}}, "bearing_new_x"},
                    PlanCase{"PrefixNew", {{{NewX, Comparison::BeginsWith, "62%"}}}, "bearing_new_x"},
                    PlanCase{"PrefixReference", {{{CanX, Comparison::BeginsWith, "NU2%"}}}, "bearing_can_x"},
                    PlanCase{"ExactOld", {{{OldX, Comparison::Equals, "204"}}}, "bearing_old_x"},
                    PlanCase{"Dimensions",
                             {{{NeiJin, Comparison::Equals, "20"},
                               {WaiJin, Comparison::Equals, "47"},
                               {Houdu, Comparison::Equals, "14"}}},
                             "bearing_size"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
