// Hostile model numbers against the store: `vantorel-bench-hostile --catalogue FILE` plus Google
// Benchmark's own flags. Each pattern is set against the plain pattern it means: a run of '%' costs as
// one, and a long pattern no more than a scan of the catalogue.
#include "bench/bench_inputs.h"
#include "bench/required_option.h"
#include "bench/store_search.h"
#include "catalogue/catalogue_store.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantorel;
using namespace vantorel::bench;

SearchCriteria modelNumber(std::string number)
{
    SearchCriteria criteria;
    criteria.modelNumber = std::move(number);
    return criteria;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    CatalogueStore store(requiredOption(argc, argv, "--catalogue"), kBenchPassword);

    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> cases{
        {"case7 model of 130000 %", {std::string(130000, '%'), "%"}},
        {"case7 model of 40000 %", {std::string(40000, '%'), "%"}},
        {"case7 model %6 repeated 30000 times", {[] {
                                                      std::string text;
                                                      for (int i = 0; i < 30000; ++i)
                                                          text += "%6";
                                                      return text;
                                                  }(),
                                                  "%6"}},
        {"case7 model of 130000 x", {std::string(130000, 'x'), "%x"}},
        {"case7 model of 65000 _", {std::string(65000, '_'), "%_"}},
    };
    for (const auto& [name, patterns] : cases) {
        benchmark::RegisterBenchmark((name + "/ours").c_str(), searchThroughStore, std::ref(store),
                                     modelNumber(patterns.first));
        benchmark::RegisterBenchmark((name + "/floor").c_str(), searchThroughStore, std::ref(store),
                                     modelNumber(patterns.second));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
