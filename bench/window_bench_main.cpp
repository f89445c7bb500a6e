// The Search command through the window, offscreen, on one catalogue: `vantorel-bench-window --catalogue
// FILE` plus Google Benchmark's own flags. Per search S, in one process: "case4 window, S" runs from the
// Enter key until both grids are bound, the status line written and the grids' first screens read through
// their models, and "case4 window drawn, S" until the grids are drawn instead of read; each iteration
// also runs the same search through the store alone, timed apart, so that the window's own cost is the
// difference of two times taken side by side (the counters engine_ms, window_ms, overhead_ms). Their floors: "case4 Qt
// floor, S" and "case4 Qt floor drawn, S", Qt showing the same first screens afresh in plain views (QtFloorWindow).
#include "bench/bench_inputs.h"
#include "bench/bench_window.h"
#include "bench/qt_floor_window.h"
#include "bench/required_option.h"
#include "bench/store_search.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <iostream>

namespace {

using namespace vantorel;
using namespace vantorel::bench;
using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One search through the window, read or drawn as the grids would be: false when it shows another count.
bool showThroughWindow(BenchWindow& window, const QString& status, bool drawn)
{
    if (window.pressEnter() != status)
        return false;
    if (drawn)
        window.drawGrids();
    else
        benchmark::DoNotOptimize(window.readFirstScreens());
    return true;
}

// Each iteration times the window and the store alone side by side, taking turns at going first, so
// that neither gains from the caches the other has just warmed.
void searchThroughWindow(benchmark::State& state, BenchWindow& window, CatalogueStore& store,
                         const SearchCriteria& criteria, const QString& status, bool drawn)
{
    window.enter(criteria);
    Clock::duration engine{};
    Clock::duration shown{};
    bool windowFirst = false;
    for (auto _ : state) {
        bool ok = true;
        const auto timed = [&ok](Clock::duration& total, const auto& run) {
            const auto start = Clock::now();
            ok = run() && ok;
            total += Clock::now() - start;
        };
        const auto throughStore = [&] { return searchAndReadScreens(store, criteria).ok(); };
        const auto throughWindow = [&] { return showThroughWindow(window, status, drawn); };
        if (windowFirst) {
            timed(shown, throughWindow);
            timed(engine, throughStore);
        } else {
            timed(engine, throughStore);
            timed(shown, throughWindow);
        }
        windowFirst = !windowFirst;
        if (!ok) {
            state.SkipWithError("the window shows another count than the store found");
            return;
        }
    }
    using benchmark::Counter;
    state.counters["engine_ms"] = Counter(milliseconds(engine), Counter::kAvgIterations);
    state.counters["window_ms"] = Counter(milliseconds(shown), Counter::kAvgIterations);
    state.counters["overhead_ms"] = Counter(milliseconds(shown - engine), Counter::kAvgIterations);
}

// The floor: what the window shows after this search, shown afresh by Qt alone.
void showThroughQt(benchmark::State& state, BenchWindow& window, QtFloorWindow& floor, const SearchCriteria& criteria,
                   bool drawn)
{
    window.enter(criteria);
    window.pressEnter();
    const MainWindowControls& controls = window.controls();
    floor.copy(*controls.DataGrid1, *controls.DataGrid2, *controls.Label4);
    for (auto _ : state) {
        floor.showResult();
        if (drawn)
            floor.drawGrids();
        else
            benchmark::DoNotOptimize(floor.readFirstScreens());
    }
}

// "case1 model 62" is "model 62" here.
std::string withoutCaseNumber(const std::string& name)
{
    return name.substr(name.find(' ') + 1);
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
    QtFloorWindow floor;
    for (const auto& search : searchCases()) {
        const auto outcome = searchCatalogue(search.criteria, store);
        if (!outcome) {
            std::cerr << outcome.error().message() << '\n';
            return 1;
        }
        const std::string name = withoutCaseNumber(search.name);
        const auto status = QString::fromStdString(outcome->status);
        for (const bool drawn : {false, true}) {
            const std::string variant = drawn ? " drawn, " : ", ";
            benchmark::RegisterBenchmark(("case4 window" + variant + name).c_str(), searchThroughWindow,
                                         std::ref(window), std::ref(store), search.criteria, status, drawn);
            benchmark::RegisterBenchmark(("case4 Qt floor" + variant + name).c_str(), showThroughQt, std::ref(window),
                                         std::ref(floor), search.criteria, drawn);
        }
    }
    // The window's first search opens the catalogue; that cost belongs to no case here.
    window.pressEnter();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
