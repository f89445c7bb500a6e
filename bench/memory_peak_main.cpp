// Peak memory with the full list shown: `vantorel-bench-memory --catalogue FILE` prints the maximum
// resident set before any search and after the full list is bound to DataGrid2 and drawn, in KiB, as
// {"before_search_kib": B, "peak_kib": P}.
#include "bench/bench_inputs.h"
#include "bench/bench_window.h"
#include "bench/required_option.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"

#include <QApplication>

#include <sys/resource.h>

#include <iostream>

namespace {

long peakResidentKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vantorel;
    const std::filesystem::path file = bench::requiredOption(argc, argv, "--catalogue");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::BenchWindow window(file); // its boxes start empty: Enter lists everything
    const long before = peakResidentKib();
    const QString status = window.pressEnter();
    window.drawGrids();
    const long peak = peakResidentKib();

    // Checked only now, so that the check's own memory counts for nothing.
    CatalogueStore store(file, bench::kBenchPassword);
    const auto outcome = searchCatalogue(SearchCriteria{}, store);
    if (!outcome || status != QString::fromStdString(outcome->status)) {
        std::cerr << file << ": the window did not show the full list\n";
        return 1;
    }
    std::cout << "{\"before_search_kib\": " << before << ", \"peak_kib\": " << peak << "}\n";
    return 0;
}
