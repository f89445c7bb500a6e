#include "designation/size_table.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct SizedRow {
    std::int64_t rowid;
    const char* inner;
    const char* outer;
    const char* thickness;
    const char* brand;
    const char* type;
};

// Rowids are sparse on purpose: matches must carry the rowid, not the position.
const SizedRow kRows[] = {
    {10, "20", "47", "14", "SKF", "深沟球轴承"},      {11, "20", "47", "14", "NSK", "深沟球轴承"},
    {12, "20", "47", "18", "SKF", "圆锥滚子轴承"},    {20, "19.9", "47.1", "14", "FAG", "深沟球轴承"},
    {21, "20.3", "47", "14", "skf", "深沟球轴承"},    {22, "", "47", "14", "HRB", "深沟球轴承"},
    {30, "约20", "47", "14", "ZWZ", "深沟球轴承"},    {31, "25", "52", "15", "SKF", "深沟球轴承"},
    {32, "２０", "47,02", "14", "LYC", "深沟球轴承"},
};

SizeTable table()
{
    SizeTable sizes;
    for (const auto& row : kRows)
        sizes.add(row.rowid, row.inner, row.outer, row.thickness, row.brand, row.type);
    return sizes;
}

constexpr LengthUnits mm(double value)
{
    return static_cast<LengthUnits>(value * kUnitsPerMillimetre + 0.5);
}

struct NearCase {
    const char* name;
    MeasuredQuery query;
    std::size_t count;
    std::vector<NearMatch> nearest;
};

class SizeTableFind : public testing::TestWithParam<NearCase> {};

TEST_P(SizeTableFind, FindsRowsWithinTheToleranceNearestFirst)
{
    const auto found = table().find(GetParam().query);
    EXPECT_EQ(found.count, GetParam().count);
    EXPECT_EQ(found.nearest, GetParam().nearest);
}

MeasuredQuery measured(std::optional<double> inner, std::optional<double> outer, std::optional<double> thickness)
{
    MeasuredQuery query;
    if (inner)
        query.inner = mm(*inner);
    if (outer)
        query.outer = mm(*outer);
    if (thickness)
        query.thickness = mm(*thickness);
    return query;
}

MeasuredQuery with(MeasuredQuery query, void (*change)(MeasuredQuery&))
{
    change(query);
    return query;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, SizeTableFind,
    testing::Values(
        // 19.97 x 47.03 x 14.02: the largest deviation is the distance; 20.3 is 0.33 off and out.
        NearCase{"WornBearing",
                 measured(19.97, 47.03, 14.02),
                 4,
                 {{10, mm(0.03)}, {11, mm(0.03)}, {32, mm(0.03)}, {20, mm(0.07)}}},
        NearCase{"EdgeOfTheToleranceIsIn",
                 measured(20.0, std::nullopt, std::nullopt),
                 6,
                 {{10, 0}, {11, 0}, {12, 0}, {32, 0}, {20, mm(0.1)}, {21, mm(0.3)}}},
        NearCase{"OneSizeOnlyOthersIgnored", measured(std::nullopt, std::nullopt, 18.0), 1, {{12, 0}}},
        NearCase{"CellsNotNumbersAreSkipped",
                 measured(std::nullopt, 47.0, 14.0),
                 7,
                 {{10, 0}, {11, 0}, {21, 0}, {22, 0}, {30, 0}, {32, mm(0.02)}, {20, mm(0.1)}}},
        NearCase{"LimitKeepsTheNearestButCountsAll",
                 with(measured(20.0, std::nullopt, std::nullopt), [](MeasuredQuery& q) { q.limit = 2; }),
                 6,
                 {{10, 0}, {11, 0}}},
        NearCase{"WiderTolerance",
                 with(measured(24.0, std::nullopt, std::nullopt), [](MeasuredQuery& q) { q.tolerance = mm(1.0); }),
                 1,
                 {{31, mm(1.0)}}},
        NearCase{"ZeroToleranceIsExact",
                 with(measured(19.9, std::nullopt, std::nullopt), [](MeasuredQuery& q) { q.tolerance = 0; }),
                 1,
                 {{20, 0}}},
        NearCase{"BrandFoldsAsciiCase",
                 with(measured(20.0, 47.0, 14.0), [](MeasuredQuery& q) { q.brand = "Skf"; }),
                 2,
                 {{10, 0}, {21, mm(0.3)}}},
        NearCase{"TypeNarrows",
                 with(measured(20.0, std::nullopt, std::nullopt), [](MeasuredQuery& q) { q.type = "圆锥滚子轴承"; }),
                 1,
                 {{12, 0}}},
        NearCase{"UnknownBrandFindsNothing",
                 with(measured(20.0, std::nullopt, std::nullopt), [](MeasuredQuery& q) { q.brand = "NTN"; }),
                 0,
                 {}},
        NearCase{"BrandIsNotTrimmed",
                 with(measured(20.0, std::nullopt, std::nullopt), [](MeasuredQuery& q) { q.brand = "SKF "; }),
                 0,
                 {}},
        NearCase{"NoSizeFindsNothing", measured(std::nullopt, std::nullopt, std::nullopt), 0, {}},
        NearCase{"NothingNear", measured(100.0, std::nullopt, std::nullopt), 0, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SizeTable, EmptyTableFindsNothing)
{
    const SizeTable sizes;
    EXPECT_EQ(sizes.size(), 0U);
    EXPECT_EQ(sizes.find(measured(20.0, 47.0, 14.0)).count, 0U);
}

} // namespace
} // namespace vantorel
