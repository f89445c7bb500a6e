// The lookup tools on one catalogue: tolerant model numbers against the plain search of the same
// number, and the search by measured size against its fixed limit. `vantorel-bench-lookup --catalogue
// FILE` plus Google Benchmark's own flags.
#include "bench/bench_inputs.h"
#include "bench/required_option.h"
#include "bench/screen_reading.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

using namespace vantorel;
using namespace vantorel::bench;

constexpr double kTolerantGoal = 2.0; // tolerant within twice the plain search
constexpr double kNearLimitMs = 5.0;  // a search by measured size under 5 ms
constexpr const char* kRowsCounter = "rows";

SearchCriteria modelCriteria(const std::string& model)
{
    SearchCriteria criteria;
    criteria.modelNumber = model;
    return criteria;
}

// A search and its first screens, as the window shows them.
void search(benchmark::State& state, CatalogueStore& store, const SearchCriteria& criteria, ModelMatching matching,
            std::size_t catalogueRows, double goal)
{
    for (auto _ : state) {
        auto outcome = searchCatalogue(criteria, store, matching);
        if (!outcome) {
            state.SkipWithError(outcome.error().message().c_str());
            return;
        }
        benchmark::DoNotOptimize(readFirstScreens(outcome.value()));
    }
    state.counters[kRowsCounter] = static_cast<double>(catalogueRows);
    if (goal > 0)
        state.counters["goal"] = goal;
}

// The nearest rows and the first screen of them, on a store whose sizes are read already.
void near(benchmark::State& state, CatalogueStore& store, const MeasuredQuery& query, std::size_t catalogueRows)
{
    for (auto _ : state) {
        auto found = store.findNear(query);
        if (!found) {
            state.SkipWithError(found.error().message().c_str());
            return;
        }
        benchmark::DoNotOptimize(readFirstScreen(found->rows));
    }
    state.counters[kRowsCounter] = static_cast<double>(catalogueRows);
    state.counters["limit_ms"] = kNearLimitMs;
}

MeasuredQuery measured(LengthUnits inner, std::optional<LengthUnits> outer, std::optional<LengthUnits> thickness)
{
    MeasuredQuery query;
    query.inner = inner;
    query.outer = outer;
    query.thickness = thickness;
    return query;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const std::filesystem::path file = requiredOption(argc, argv, "--catalogue");
    CatalogueStore store(file, kBenchPassword);
    const auto summary = store.summary();
    if (!summary) {
        std::cerr << summary.error().message() << '\n';
        return 1;
    }
    const std::size_t rows = summary->rows;

    // The same rows either way, or the comparison would be of different work.
    const struct {
        const char* name;
        const char* plain;
        const char* loose;
    } models[] = {{"case13 tolerant model 6204-2RS", "6204-2RS", "６２０４ ２rs"},
                  {"case13 tolerant model 62", "62", "6-2"}};
    for (const auto& model : models) {
        const auto plain = searchCatalogue(modelCriteria(model.plain), store);
        const auto loose = searchCatalogue(modelCriteria(model.loose), store, ModelMatching::Tolerant);
        if (!plain || !loose || plain->fuzzy.count() == 0 || !loose->exact
            || loose->exact->count() < plain->exact->count()) {
            std::cerr << model.name << ": the tolerant search does not find the plain one's rows\n";
            return 1;
        }
        benchmark::RegisterBenchmark((std::string(model.name) + "/ours").c_str(), search, std::ref(store),
                                     modelCriteria(model.loose), ModelMatching::Tolerant, rows, kTolerantGoal);
        benchmark::RegisterBenchmark((std::string(model.name) + "/floor").c_str(), search, std::ref(store),
                                     modelCriteria(model.plain), ModelMatching::AsStored, rows, 0.0);
    }

    const struct {
        const char* name;
        MeasuredQuery query;
    } sizes[] = {{"case14 near 19.97x47.03x14.02", measured(199700, 470300, 140200)},
                 {"case14 near inner 20 only", measured(200000, std::nullopt, std::nullopt)}};
    for (const auto& size : sizes) {
        const auto found = store.findNear(size.query); // reads the sizes once
        if (!found || found->count == 0) {
            std::cerr << size.name << ": nothing found\n";
            return 1;
        }
        benchmark::RegisterBenchmark((std::string(size.name) + "/ours").c_str(), near, std::ref(store), size.query,
                                     rows);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
