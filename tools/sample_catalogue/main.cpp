// vantorel-sample-gen: writes the sample catalogue the program ships with, as CSV, from
// the fact files in data/. The same facts always give the same bytes.
#include "catalogue_generator.h"
#include "catalogue_plan.h"
#include "command_line.h"
#include "csv_writer.h"
#include "fact_loader.h"

#include <cstdio>
#include <iostream>
#include <memory>

using namespace vantorel::sample;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void run(const CommandLine& command)
{
    const CatalogueFacts facts = loadCatalogueFacts(command.dataDir);
    const std::vector<Offer> offers = planCatalogue(facts);
    if (command.rows) {
        const std::size_t most = countCatalogueRows(offers);
        if (*command.rows > most)
            throw std::runtime_error("the fact files give at most " + std::to_string(most) + " rows, "
                                     + std::to_string(*command.rows) + " were asked for");
    }
    // Opened only now, so a fault in the facts leaves no half-written file behind.
    std::unique_ptr<std::FILE, FileCloser> file;
    if (command.outFile) {
        file.reset(std::fopen(command.outFile->string().c_str(), "wb"));
        if (!file)
            throw std::runtime_error("cannot write " + command.outFile->string());
    }
    CsvWriter writer(file ? file.get() : stdout);
    writer.writeRow(kCatalogueColumns);
    generateCatalogue(offers, command.rows, [&](const CatalogueRow& row) { writer.writeRow(row.fields()); });
    writer.finish();
    if (file && std::fclose(file.release()) != 0)
        throw std::runtime_error("writing " + command.outFile->string() + " failed");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const CommandLine command =
            parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), VANTOREL_SAMPLE_DATA_DIR);
        if (command.help) {
            std::cout << kUsage;
            return 0;
        }
        run(command);
        return 0;
    } catch (const UsageError& fault) {
        std::cerr << "vantorel-sample-gen: " << fault.what() << '\n' << kUsage;
        return 2;
    } catch (const std::exception& fault) {
        std::cerr << "vantorel-sample-gen: " << fault.what() << '\n';
        return 1;
    }
}
