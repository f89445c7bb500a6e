// The core's searches against their floors, on one catalogue: `vantorel-bench-core --catalogue FILE`
// plus Google Benchmark's own flags.
#include "bench/bench_inputs.h"
#include "bench/raw_select.h"
#include "bench/required_option.h"
#include "bench/screen_reading.h"
#include "bench/store_search.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <optional>

namespace {

using namespace vantorel;
using namespace vantorel::bench;

// The floor: the same SQL read row by row on an open connection. Reports the rows it read as
// kMatchedRowsCounter.
void searchRaw(benchmark::State& state, sqlite3* db, const SearchCriteria& criteria)
{
    std::size_t matched = 0;
    for (auto _ : state) {
        const auto read = readEverySearchRow(db, criteria);
        if (!read) {
            state.SkipWithError(sqlite3_errmsg(db));
            return;
        }
        benchmark::DoNotOptimize(read->bytes);
        matched = read->rows;
    }
    state.counters[kMatchedRowsCounter] = static_cast<double>(matched);
}

// Ours for the first full list a connection gives: the store has been opened by an earlier search, so
// the full list's extent is not known yet.
void fullListAfterOpening(benchmark::State& state, const std::filesystem::path& file, const SearchCriteria& opening)
{
    std::optional<CatalogueStore> store;
    std::size_t matched = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.emplace(file, kBenchPassword);
        const bool opened = searchCatalogue(opening, *store).ok();
        state.ResumeTiming();
        auto outcome = searchCatalogue(SearchCriteria{}, *store);
        if (!opened || !outcome) {
            state.SkipWithError("the catalogue could not be searched");
            return;
        }
        benchmark::DoNotOptimize(readFirstScreens(outcome.value()));
        matched = matchedRows(outcome.value());
    }
    state.counters[kMatchedRowsCounter] = static_cast<double>(matched);
}

// Both sides must find the same rows, and some, or the figures would compare nothing.
bool sameRowsFound(const SearchCase& search, CatalogueStore& store, sqlite3* db)
{
    const auto outcome = searchCatalogue(search.criteria, store);
    const auto read = readEverySearchRow(db, search.criteria);
    if (!outcome || !read) {
        std::cerr << search.name << ": the search failed\n";
        return false;
    }
    const std::size_t exact = outcome->exact ? outcome->exact->count() : 0;
    if (matchedRows(outcome.value()) != read->rows || read->rows == 0) {
        std::cerr << search.name << ": " << exact << " exact and " << outcome->fuzzy.count()
                  << " fuzzy rows through the store, " << read->rows << " read directly\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const std::filesystem::path file = requiredOption(argc, argv, "--catalogue");

    CatalogueStore store(file, kBenchPassword);
    const auto floorConnection = openRaw(file, kBenchPassword);
    if (!floorConnection) {
        std::cerr << file << ": does not open with the benchmark key\n";
        return 1;
    }
    sqlite3* db = floorConnection.get();

    const auto cases = searchCases();
    for (const auto& search : cases) {
        if (!sameRowsFound(search, store, db))
            return 1;
        benchmark::RegisterBenchmark((search.name + "/ours").c_str(), searchThroughStore, std::ref(store),
                                     search.criteria);
        benchmark::RegisterBenchmark((search.name + "/floor").c_str(), searchRaw, db, search.criteria);
    }
    benchmark::RegisterBenchmark("case3 full list, first on the connection/ours", fullListAfterOpening, file,
                                 cases.front().criteria);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
