#pragma once

#include "catalogue/catalogue_store.h"
#include "catalogue/search_criteria.h"

#include <benchmark/benchmark.h>

namespace vantorel::bench {

// Ours: one search through a store already opened, then what the grids read to show its result.
void searchThroughStore(benchmark::State& state, CatalogueStore& store, const SearchCriteria& criteria);

} // namespace vantorel::bench
