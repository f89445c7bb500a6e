#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantorel {
namespace {

class SearchOutcomeTest : public testing::Test {
protected:
    void SetUp() override { test::buildSmallCatalogue(folder_ / "db1.lcz"); }

    SearchOutcome search(const SearchCriteria& criteria)
    {
        auto outcome = searchCatalogue(criteria, store_);
        EXPECT_TRUE(outcome.ok());
        return outcome.ok() ? std::move(outcome.value()) : SearchOutcome{};
    }

    test::TempFolder folder_;
    CatalogueStore store_{folder_ / "db1.lcz", test::kTestPassword};
};

SearchCriteria modelNumber(const char* number, const char* kind = "新型号")
{
    SearchCriteria criteria;
    criteria.modelNumber = number;
    criteria.modelKind = kind;
    return criteria;
}

TEST_F(SearchOutcomeTest, NoCriterionListsTheWholeCatalogueAndLeavesTheExactGrid)
{
    const auto outcome = search({});
    EXPECT_FALSE(outcome.exact.has_value());
    EXPECT_EQ(outcome.fuzzy.count(), test::smallCatalogueRows().size());
    EXPECT_EQ(outcome.status, "共搜索到" + std::to_string(test::smallCatalogueRows().size()) + "条记录");
}

struct PathCase {
    const char* name;
    SearchCriteria criteria;
    std::size_t exact;
    std::size_t fuzzy;
};

void PrintTo(const PathCase& c, std::ostream* out)
{
    *out << c.name << ": " << c.exact << " exact, " << c.fuzzy << " fuzzy";
}

class SearchPath : public SearchOutcomeTest, public testing::WithParamInterface<PathCase> {};

TEST_P(SearchPath, RunsTheExactAndTheFuzzyQueryAndCountsTheFuzzyRows)
{
    const auto outcome = search(GetParam().criteria);
    ASSERT_TRUE(outcome.exact.has_value());
    EXPECT_EQ(outcome.exact->count(), GetParam().exact);
    EXPECT_EQ(outcome.fuzzy.count(), GetParam().fuzzy);
    EXPECT_EQ(outcome.status, "共搜索到" + std::to_string(GetParam().fuzzy) + "条记录");
}

SearchCriteria kindOnlyWithNumber()
{
    return modelNumber("6204", "型号");
}

INSTANTIATE_TEST_SUITE_P(Outcome, SearchPath,
                         testing::Values(PathCase{"ExactAndFuzzy", modelNumber("6204"), 1, 5},
                                         PathCase{"OnlyFuzzy", modelNumber("620"), 1, 6},
                                         PathCase{"NoExact", modelNumber("6"), 0, 10},
                                         PathCase{"NothingFound", modelNumber("ZZZ"), 0, 0},
                                         PathCase{"OldNumber", modelNumber("180204", "旧型号"), 3, 3},
                                         PathCase{"UnknownKindFindsEveryRowTwice", kindOnlyWithNumber(), 22, 22}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SearchOutcomeTest, ExactRowsAreAmongTheFuzzyRows)
{
    const auto outcome = search(modelNumber("6204-2rs"));
    ASSERT_EQ(outcome.exact->count(), 3u);
    std::vector<CatalogueRow> fuzzy;
    for (std::size_t i = 0; i < outcome.fuzzy.count(); ++i)
        fuzzy.push_back(outcome.fuzzy.row(i));
    for (std::size_t i = 0; i < outcome.exact->count(); ++i)
        EXPECT_NE(std::find(fuzzy.begin(), fuzzy.end(), outcome.exact->row(i)), fuzzy.end());
}

TEST_F(SearchOutcomeTest, AFailureIsReturnedNotHalfApplied)
{
    CatalogueStore wrong(folder_ / "db1.lcz", "WrongPass#201");
    const auto outcome = searchCatalogue(modelNumber("6204"), wrong);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().kind, CatalogueErrorKind::WrongPassword);
}

} // namespace
} // namespace vantorel
