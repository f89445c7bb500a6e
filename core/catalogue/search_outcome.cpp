#include "catalogue/search_outcome.h"

#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_store.h"

namespace vantorel {

std::string countText(std::size_t count)
{
    return "共搜索到" + std::to_string(count) + "条记录";
}

Result<SearchOutcome, CatalogueError> searchCatalogue(const SearchCriteria& criteria, CatalogueStore& store,
                                                      ModelMatching matching)
{
    SearchOutcome outcome;
    const bool criterionGiven = hasAnyCriterion(criteria);
    if (criterionGiven) {
        auto exact = store.run(buildQuery(criteria, MatchMode::Exact, matching));
        if (!exact)
            return exact.error();
        outcome.exact = std::move(exact.value());
    }
    auto fuzzy = store.run(criterionGiven ? buildQuery(criteria, MatchMode::Prefix, matching) : fullListQuery());
    if (!fuzzy)
        return fuzzy.error();
    outcome.fuzzy = std::move(fuzzy.value());
    // The first screen of each result is read now: a damaged page there fails the search rather than
    // showing blank rows under a count.
    for (const ResultSet* result : {outcome.exact ? &*outcome.exact : nullptr, &outcome.fuzzy}) {
        if (result == nullptr || result->count() == 0)
            continue;
        (void)result->cell(0, CanX);
        if (result->failed())
            return CatalogueError{result->failure(), store.location(), {}};
    }
    outcome.status = countText(outcome.fuzzy.count());
    return outcome;
}

} // namespace vantorel
