#pragma once

#include "catalogue/search_outcome.h"

namespace vantorel {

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

// Lowered below the exact grid when the search found exact rows, raised over it otherwise (no
// criterion, or nothing exact).
[[nodiscard]] GridPlacement fuzzyGridPlacement(const SearchOutcome& outcome);

} // namespace vantorel
