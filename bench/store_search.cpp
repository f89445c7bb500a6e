#include "bench/store_search.h"

#include "bench/screen_reading.h"
#include "catalogue/search_outcome.h"

namespace vantorel::bench {

void searchThroughStore(benchmark::State& state, CatalogueStore& store, const SearchCriteria& criteria)
{
    for (auto _ : state) {
        auto outcome = searchCatalogue(criteria, store);
        if (!outcome) {
            state.SkipWithError(outcome.error().message().c_str());
            return;
        }
        benchmark::DoNotOptimize(readFirstScreens(outcome.value()));
    }
}

} // namespace vantorel::bench
