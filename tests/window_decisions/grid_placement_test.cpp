// Where the fuzzy grid goes after a search, decided from the outcome alone.
#include "tests/support/memory_rows.h"
#include "window_decisions/grid_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace vantorel {

void PrintTo(const GridPlacement& placement, std::ostream* out)
{
    *out << "{left " << placement.left << ", top " << placement.top << ", height " << placement.height << "}";
}

namespace {

SearchOutcome outcomeWith(std::optional<std::size_t> exactRows, std::size_t fuzzyRows)
{
    SearchOutcome outcome;
    if (exactRows)
        outcome.exact = test::resultOf(std::vector<CatalogueRow>(*exactRows));
    outcome.fuzzy = test::resultOf(std::vector<CatalogueRow>(fuzzyRows));
    return outcome;
}

struct PlacementCase {
    const char* name;
    std::optional<std::size_t> exactRows; // none: the full list
    std::size_t fuzzyRows;
    GridPlacement expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class FuzzyGridPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FuzzyGridPlacement, IsLoweredOnlyBelowExactRows)
{
    EXPECT_EQ(fuzzyGridPlacement(outcomeWith(GetParam().exactRows, GetParam().fuzzyRows)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FuzzyGridPlacement,
                         testing::Values(PlacementCase{"FullList", std::nullopt, 10, kFuzzyGridRaised},
                                         PlacementCase{"EmptyFullList", std::nullopt, 0, kFuzzyGridRaised},
                                         PlacementCase{"NoExactRow", 0, 10, kFuzzyGridRaised},
                                         PlacementCase{"NothingFound", 0, 0, kFuzzyGridRaised},
                                         PlacementCase{"OneExactRow", 1, 5, kFuzzyGridLowered},
                                         PlacementCase{"ManyExactRows", 22, 22, kFuzzyGridLowered}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
