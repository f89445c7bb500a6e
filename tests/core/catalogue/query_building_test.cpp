#include "catalogue/catalogue_query.h"
#include "catalogue/sql_text.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct CriterionCase {
    const char* name;
    SearchCriteria criteria;
    bool given;
};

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

TEST(FullListQuery, HasNoCondition)
{
    EXPECT_TRUE(fullListQuery().conditions.empty());
}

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
