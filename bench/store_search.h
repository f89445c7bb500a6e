#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_criteria.h"
#include "catalogue/search_outcome.h"
#include "common/result.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace vantorel::bench {

// The counter a search benchmark reports its rows found under: what the report divides by for the
// cost per matched row.
inline constexpr const char* kMatchedRowsCounter = "matched_rows";

// The rows a search's queries found: the exact and the prefix (or full-list) rows together.
[[nodiscard]] std::size_t matchedRows(const SearchOutcome& outcome);

// One search through a store already opened, then what the grids read to show its result.
[[nodiscard]] Result<SearchOutcome, CatalogueError> searchAndReadScreens(CatalogueStore& store,
                                                                         const SearchCriteria& criteria);

// Ours: searchAndReadScreens, timed. Reports the rows it found as kMatchedRowsCounter.
void searchThroughStore(benchmark::State& state, CatalogueStore& store, const SearchCriteria& criteria);

} // namespace vantorel::bench
