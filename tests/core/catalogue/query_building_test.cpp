#include "catalogue/catalogue_query.h"
#include "catalogue/like_match.h"
#include "catalogue/sql_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantorel {
namespace {

struct CriterionCase {
    const char* name;
    SearchCriteria criteria;
    bool given;
};

void PrintTo(const CriterionCase& c, std::ostream* out)
{
    *out << c.name;
}

class HasAnyCriterion : public testing::TestWithParam<CriterionCase> {};

TEST_P(HasAnyCriterion, DecidesBetweenFullListAndSearch)
{
    EXPECT_EQ(hasAnyCriterion(GetParam().criteria), GetParam().given);
}

SearchCriteria with(void (*change)(SearchCriteria&))
{
    SearchCriteria criteria;
    change(criteria);
    return criteria;
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, HasAnyCriterion,
    testing::Values(
        CriterionCase{"AllNotGiven", {}, false},
        CriterionCase{"KindAloneIsNoCriterion", with([](SearchCriteria& c) { c.modelKind = "乱写"; }), false},
        CriterionCase{"EmptyKindIsNoCriterion", with([](SearchCriteria& c) { c.modelKind = ""; }), false},
        CriterionCase{"ModelNumber", with([](SearchCriteria& c) { c.modelNumber = "6204"; }), true},
        CriterionCase{"SpaceOnlyModelNumber", with([](SearchCriteria& c) { c.modelNumber = " "; }), true},
        CriterionCase{"Brand", with([](SearchCriteria& c) { c.brand = "SKF"; }), true},
        CriterionCase{"EmptyBrandIsGiven", with([](SearchCriteria& c) { c.brand = ""; }), true},
        CriterionCase{"TypeListsFirstEntry", with([](SearchCriteria& c) { c.type = "请选择轴承类型"; }), true},
        CriterionCase{"InnerDiameter", with([](SearchCriteria& c) { c.innerDiameter = "20"; }), true},
        CriterionCase{"OuterDiameter", with([](SearchCriteria& c) { c.outerDiameter = "47"; }), true},
        CriterionCase{"Thickness", with([](SearchCriteria& c) { c.thickness = "14"; }), true}),
    [](const auto& row) { return std::string(row.param.name); });

struct QueryCase {
    const char* name;
    SearchCriteria criteria;
    MatchMode mode;
    std::vector<Condition> expected;
};

void PrintTo(const QueryCase& c, std::ostream* out)
{
    *out << c.name;
}

class BuildQuery : public testing::TestWithParam<QueryCase> {};

TEST_P(BuildQuery, AppendsConditionsInFixedOrder)
{
    EXPECT_EQ(buildQuery(GetParam().criteria, GetParam().mode).conditions, GetParam().expected);
}

SearchCriteria model(const char* kind, const char* number)
{
    SearchCriteria criteria;
    criteria.modelKind = kind;
    criteria.modelNumber = number;
    return criteria;
}

SearchCriteria everything()
{
    SearchCriteria c = model("旧型号", "204");
    c.brand = "SKF";
    c.type = "深沟球轴承";
    c.innerDiameter = "20";
    c.outerDiameter = "47";
    c.thickness = "14";
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, BuildQuery,
    testing::Values(
        QueryCase{"ReferenceExact", model("参照型号", "6204"), MatchMode::Exact, {{CanX, Comparison::Equals, "6204"}}},
        QueryCase{"NewPrefix", model("新型号", "62"), MatchMode::Prefix, {{NewX, Comparison::BeginsWith, "62%"}}},
        QueryCase{"WildcardsKeptAsTyped",
                  model("旧型号", "2_4%"),
                  MatchMode::Prefix,
                  {{OldX, Comparison::BeginsWith, "2_4%%"}}},
        QueryCase{"UnknownKindHasNoModelCondition", model("新型号 ", "6204"), MatchMode::Exact, {}},
        QueryCase{"EmptyNumberHasNoModelCondition", model("新型号", ""), MatchMode::Prefix, {}},
        QueryCase{"AllInOrderExact",
                  everything(),
                  MatchMode::Exact,
                  {{OldX, Comparison::Equals, "204"},
                   {Pingpai, Comparison::Equals, "SKF"},
                   {Leixing, Comparison::Equals, "深沟球轴承"},
                   {NeiJin, Comparison::Equals, "20"},
                   {WaiJin, Comparison::Equals, "47"},
                   {Houdu, Comparison::Equals, "14"}}},
        QueryCase{"ModeChangesOnlyTheModelCondition",
                  everything(),
                  MatchMode::Prefix,
                  {{OldX, Comparison::BeginsWith, "204%"},
                   {Pingpai, Comparison::Equals, "SKF"},
                   {Leixing, Comparison::Equals, "深沟球轴承"},
                   {NeiJin, Comparison::Equals, "20"},
                   {WaiJin, Comparison::Equals, "47"},
                   {Houdu, Comparison::Equals, "14"}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SelectSql, KeepsValuesOutOfTheStatement)
{
    SearchCriteria criteria = model("新型号", "x' OR 1=1 --");
    criteria.brand = "\"; DROP TABLE bearing; --";
    const auto sql = selectSql(buildQuery(criteria, MatchMode::Prefix), "rowid");
    EXPECT_EQ(sql.sql, "SELECT rowid FROM bearing WHERE new_x LIKE ?1 AND pingpai = ?2 COLLATE NOCASE");
    EXPECT_EQ(sql.values, (std::vector<std::string>{"x' OR 1=1 --%", "\"; DROP TABLE bearing; --"}));
}

} // namespace
} // namespace vantorel

namespace vantorel {
namespace {

struct PatternCase {
    const char* name;
    std::string typed;
    std::string sql;
    std::string bound;
};

class SelectSqlPattern : public testing::TestWithParam<PatternCase> {};

// A run of '%' means what one '%' means; collapsed, a hostile run costs nothing per row.
TEST_P(SelectSqlPattern, BindsRunsOfPercentAsOne)
{
    const auto sql = selectSql(buildQuery(model("新型号", GetParam().typed.c_str()), MatchMode::Prefix), "rowid");
    EXPECT_EQ(sql.sql, GetParam().sql);
    ASSERT_EQ(sql.values.size(), 1u);
    EXPECT_EQ(sql.values[0], GetParam().bound);
}

const std::string kLike = "SELECT rowid FROM bearing WHERE new_x LIKE ?1";

INSTANTIATE_TEST_SUITE_P(Queries, SelectSqlPattern,
                         testing::Values(PatternCase{"Plain", "62", kLike, "62%"},
                                         PatternCase{"TrailingPercent", "2_4%", kLike, "2_4%"},
                                         PatternCase{"Runs", "%%6%%%2__%", kLike, "%6%2__%"},
                                         PatternCase{"OnlyPercents", std::string(130000, '%'), kLike, "%"},
                                         PatternCase{"LongAfterCollapse", std::string(60000, '6') + "%%%%",
                                                     "SELECT rowid FROM bearing WHERE vantorel_like(new_x, ?1)",
                                                     std::string(60000, '6') + "%"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CollapsedLikePattern, KeepsEverythingButTheRepeats)
{
    EXPECT_EQ(collapsedLikePattern(""), "");
    EXPECT_EQ(collapsedLikePattern("%"), "%");
    EXPECT_EQ(collapsedLikePattern("a%%b%_%%c"), "a%b%_%c");
    EXPECT_EQ(collapsedLikePattern("__"), "__");
}

} // namespace
} // namespace vantorel
