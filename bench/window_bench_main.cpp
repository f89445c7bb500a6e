// The Search command through the window, offscreen, on one catalogue: `vantorel-bench-window --catalogue
// FILE` plus Google Benchmark's own flags. Timed from the Enter key to both grids bound, the status line
// written and the grids' first screens read through their models; and, apart, until the grids are drawn
// instead. The same searches through the store alone run in the same process, as the floor.
#include "bench/bench_inputs.h"
#include "bench/bench_window.h"
#include "bench/required_option.h"
#include "bench/store_search.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <iostream>

namespace {

using namespace vantorel;
using namespace vantorel::bench;

void searchThroughWindow(benchmark::State& state, BenchWindow& window, const SearchCriteria& criteria,
                         const QString& status, bool drawn)
{
    window.enter(criteria);
    for (auto _ : state) {
        if (window.pressEnter() != status) {
            state.SkipWithError("the window shows another count than the store found");
            return;
        }
        if (drawn)
            window.drawGrids();
        else
            benchmark::DoNotOptimize(window.readFirstScreens());
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const std::filesystem::path file = requiredOption(argc, argv, "--catalogue");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // The store must search this catalogue without failing: a failure in the window would stop the run
    // at its message box.
    CatalogueStore store(file, kBenchPassword);
    BenchWindow window(file);
    for (const auto& search : searchCases()) {
        const auto outcome = searchCatalogue(search.criteria, store);
        if (!outcome) {
            std::cerr << outcome.error().message() << '\n';
            return 1;
        }
        benchmark::RegisterBenchmark((search.name + "/ours").c_str(), searchThroughStore, std::ref(store),
                                     search.criteria);
        const auto status = QString::fromStdString(outcome->status);
        benchmark::RegisterBenchmark(("case4 window, " + search.name).c_str(), searchThroughWindow, std::ref(window),
                                     search.criteria, status, false);
        benchmark::RegisterBenchmark(("case4 window drawn, " + search.name).c_str(), searchThroughWindow,
                                     std::ref(window), search.criteria, status, true);
    }
    // The window's first search opens the catalogue; that cost belongs to no case here.
    window.pressEnter();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
