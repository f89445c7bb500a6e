// Builds a benchmark catalogue from a generated CSV: `vantorel-bench-data --csv FILE --out FILE`. Prints
// {"rows": N, "text_bytes": B}, B being the byte length of all values: the floor of holding them all.
#include "bench/bench_inputs.h"
#include "bench/required_option.h"
#include "catalogue/catalogue_csv.h"
#include "catalogue/catalogue_writer.h"
#include "common/text_file.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace vantorel;
    const auto csv = bench::requiredOption(argc, argv, "--csv");
    const auto out = bench::requiredOption(argc, argv, "--out");
    const auto fail = [](const std::string& message) {
        std::cerr << message << '\n';
        return 1;
    };

    const auto text = readTextFile(csv);
    if (!text)
        return fail(text.error().message);
    auto writer = CatalogueWriter::start(out, bench::kBenchPassword, true);
    if (!writer)
        return fail(writer.error().message);
    std::size_t textBytes = 0;
    const auto rows = readCatalogueCsv(text.value(), [&](const CatalogueRow& row) {
        for (const auto& value : row)
            textBytes += value.size();
        return writer.value()->add(row);
    });
    if (!rows)
        return fail(csv + ": " + rows.error().message);
    if (auto finished = writer.value()->finish(); !finished)
        return fail(finished.error().message);
    std::cout << "{\"rows\": " << rows.value() << ", \"text_bytes\": " << textBytes << "}\n";
    return 0;
}
