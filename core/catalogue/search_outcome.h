#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/result_set.h"
#include "catalogue/search_criteria.h"
#include "common/result.h"

#include <optional>
#include <string>

namespace vantorel {

class CatalogueStore;

// A place of the fuzzy grid in its frame, in twips.
struct GridPlacement {
    int left;
    int top;
    int height;

    bool operator==(const GridPlacement&) const = default;
};

// Stretched up over the exact grid: for the full list, and when the exact query found nothing.
inline constexpr GridPlacement kFuzzyGridRaised{60, 160, 6500};
// Below the exact grid, its place in the layout.
inline constexpr GridPlacement kFuzzyGridLowered{60, 3000, 3615};

// Everything one press of Search changes in the window.
struct SearchOutcome {
    bool criterionGiven = false;
    // The exact result for the exact grid; absent on the full-list path, where that grid keeps what it had.
    std::optional<ResultSet> exact;
    // The fuzzy result, or the full list.
    ResultSet fuzzy;
    GridPlacement fuzzyGrid = kFuzzyGridRaised;
    // "共搜索到N条记录", always with the fuzzy or full-list count.
    std::string status;
};

// "共搜索到" + count + "条记录", the count as plain decimal digits.
[[nodiscard]] std::string countText(std::size_t count);

// Raised when there is no criterion or the exact result is empty, lowered otherwise.
[[nodiscard]] GridPlacement fuzzyGridPlacement(bool criterionGiven, std::size_t exactCount);

// Runs one search: the full list when no criterion is given, else the exact and then the fuzzy query.
// A failure of the catalogue stops it and is returned; nothing is half-applied.
[[nodiscard]] Result<SearchOutcome, CatalogueError> searchCatalogue(const SearchCriteria& criteria,
                                                                    CatalogueStore& store);

} // namespace vantorel
