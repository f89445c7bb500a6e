#include "bench/store_search.h"

#include "bench/screen_reading.h"

namespace vantorel::bench {

std::size_t matchedRows(const SearchOutcome& outcome)
{
    return (outcome.exact ? outcome.exact->count() : 0) + outcome.fuzzy.count();
}

Result<SearchOutcome, CatalogueError> searchAndReadScreens(CatalogueStore& store, const SearchCriteria& criteria)
{
    auto outcome = searchCatalogue(criteria, store);
    if (outcome)
        benchmark::DoNotOptimize(readFirstScreens(outcome.value()));
    return outcome;
}

void searchThroughStore(benchmark::State& state, CatalogueStore& store, const SearchCriteria& criteria)
{
    std::size_t matched = 0;
    for (auto _ : state) {
        const auto outcome = searchAndReadScreens(store, criteria);
        if (!outcome) {
            state.SkipWithError(outcome.error().message().c_str());
            return;
        }
        matched = matchedRows(outcome.value());
    }
    state.counters[kMatchedRowsCounter] = static_cast<double>(matched);
}

} // namespace vantorel::bench
