#include "window_decisions/grid_placement.h"

namespace vantorel {

GridPlacement fuzzyGridPlacement(const SearchOutcome& outcome)
{
    return outcome.exact && outcome.exact->count() != 0 ? kFuzzyGridLowered : kFuzzyGridRaised;
}

} // namespace vantorel
