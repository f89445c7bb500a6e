#include "catalogue/search_outcome.h"

#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_store.h"

namespace vantorel {

std::string countText(std::size_t count)
{
    return "共搜索到" + std::to_string(count) + "条记录";
}

GridPlacement fuzzyGridPlacement(bool criterionGiven, std::size_t exactCount)
{
    return criterionGiven && exactCount != 0 ? kFuzzyGridLowered : kFuzzyGridRaised;
}

Result<SearchOutcome, CatalogueError> searchCatalogue(const SearchCriteria& criteria, CatalogueStore& store)
{
    SearchOutcome outcome;
    outcome.criterionGiven = hasAnyCriterion(criteria);
    if (outcome.criterionGiven) {
        auto exact = store.run(buildQuery(criteria, MatchMode::Exact));
        if (!exact)
            return exact.error();
        outcome.exact = std::move(exact.value());
    }
    auto fuzzy = store.run(outcome.criterionGiven ? buildQuery(criteria, MatchMode::Prefix) : fullListQuery());
    if (!fuzzy)
        return fuzzy.error();
    outcome.fuzzy = std::move(fuzzy.value());
    outcome.fuzzyGrid = fuzzyGridPlacement(outcome.criterionGiven, outcome.exact ? outcome.exact->count() : 0);
    outcome.status = countText(outcome.fuzzy.count());
    return outcome;
}

} // namespace vantorel
