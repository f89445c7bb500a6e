// The first search on a Jet catalogue: with its rows copied into memory (what every start paid before a
// copy was kept), on the first start that also keeps the copy, and from the kept copy. The rows come from
// a benchmark catalogue, read once before any timing: libmdb's own reading of a Jet file is the same on
// every path but the kept copy, which skips it, so the figures leave it out. `vantorel-bench-jet-copy
// --catalogue FILE --work FOLDER` plus Google Benchmark's own flags.
#include "bench/bench_inputs.h"
#include "bench/required_option.h"
#include "bench/screen_reading.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/jet_copy_cache.h"
#include "catalogue/query_runner.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>

namespace {

using namespace vantorel;
using namespace vantorel::bench;

constexpr double kFirstSearchLimitMs = 500.0;

struct JetBench {
    std::filesystem::path source; // stands for the Jet file: its identity names the copy
    std::filesystem::path folder; // the copies
    std::vector<CatalogueRow> rows;
    std::size_t catalogueRows = 0;
};

// Opens the catalogue as the store would, then runs the model-number search and reads its first screen.
bool firstSearch(const JetBench& bench, const std::optional<std::filesystem::path>& folder)
{
    const auto opened =
        openJetThroughCopy(bench.source, kBenchPassword, folder,
                           [&]() -> Result<std::vector<CatalogueRow>, CatalogueError> { return bench.rows; });
    if (!opened)
        return false;
    SearchCriteria criteria;
    criteria.modelNumber = "6204";
    const auto found = runQuery(opened->connection, buildQuery(criteria, MatchMode::Prefix));
    if (!found || found->count() == 0)
        return false;
    benchmark::DoNotOptimize(readFirstScreen(*found));
    return true;
}

void run(benchmark::State& state, const JetBench& bench, bool keep, bool fromCopy)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Cases run interleaved: the first start's removes the copy, which the kept copy's then makes again.
        std::error_code ec;
        if (!fromCopy)
            std::filesystem::remove_all(bench.folder, ec);
        else if (!std::filesystem::exists(bench.folder, ec) && !firstSearch(bench, bench.folder))
            state.SkipWithError("the copy could not be kept");
        state.ResumeTiming();
        if (!firstSearch(bench, keep ? std::optional(bench.folder) : std::nullopt)) {
            state.SkipWithError("the Jet catalogue could not be searched");
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(bench.catalogueRows);
    if (fromCopy)
        state.counters["limit_ms"] = kFirstSearchLimitMs;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const std::filesystem::path file = requiredOption(argc, argv, "--catalogue");
    const std::filesystem::path work = requiredOption(argc, argv, "--work");

    JetBench bench{work / "db1.mdb", work / "copies", {}, 0};
    CatalogueStore store(file, kBenchPassword);
    const auto all = store.run(fullListQuery());
    if (!all) {
        std::cerr << all.error().message() << '\n';
        return 1;
    }
    for (std::size_t i = 0; i < all->count(); ++i)
        bench.rows.push_back(all->row(i));
    bench.catalogueRows = bench.rows.size();
    std::filesystem::create_directories(work);
    std::ofstream(bench.source) << "a Jet file's place";
    if (!firstSearch(bench, std::nullopt)) {
        std::cerr << "the Jet path could not be searched\n";
        return 1;
    }

    benchmark::RegisterBenchmark("case15 Jet first search/floor", run, std::cref(bench), false, false);
    benchmark::RegisterBenchmark("case15 Jet first search, first start keeping the copy/ours", run, std::cref(bench),
                                 true, false);
    benchmark::RegisterBenchmark("case15 Jet first search from the kept copy/ours", run, std::cref(bench), true, true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
