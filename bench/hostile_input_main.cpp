// Hostile model numbers against the store: `vantorel-bench-hostile --catalogue FILE --rows ROWS` plus
// Google Benchmark's own flags (ROWS: the catalogue's size, for the table). Each must answer within
// 100 ms: a run of '%' costs as one, and a long pattern no more than a scan of the catalogue.
#include "bench/bench_inputs.h"
#include "bench/required_option.h"
#include "bench/store_search.h"
#include "catalogue/catalogue_store.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vantorel;
using namespace vantorel::bench;

SearchCriteria modelNumber(std::string number)
{
    SearchCriteria criteria;
    criteria.modelNumber = std::move(number);
    return criteria;
}

constexpr double kLimitMs = 100.0;

void hostileSearch(benchmark::State& state, CatalogueStore& store, const SearchCriteria& criteria, double rows)
{
    searchThroughStore(state, store, criteria);
    state.counters["limit_ms"] = kLimitMs;
    state.counters["rows"] = rows;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    CatalogueStore store(requiredOption(argc, argv, "--catalogue"), kBenchPassword);
    const double rows = std::stod(requiredOption(argc, argv, "--rows"));

    std::string percentSix;
    for (int i = 0; i < 30000; ++i)
        percentSix += "%6";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"case7 hostile model of 130000 %, within 100 ms", std::string(130000, '%')},
        {"case7 hostile model of 40000 %, within 100 ms", std::string(40000, '%')},
        {"case7 hostile model %6 repeated 30000 times, within 100 ms", percentSix},
        {"case7 hostile model of 130000 x, within 100 ms", std::string(130000, 'x')},
        {"case7 hostile model of 65000 _, within 100 ms", std::string(65000, '_')},
    };
    for (const auto& [name, model] : cases)
        benchmark::RegisterBenchmark((name + "/ours").c_str(), hostileSearch, std::ref(store), modelNumber(model),
                                     rows);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
