// vantorel-sample-gen: writes the sample catalogue the program ships with, as CSV, from
// the fact files in data/. The same facts always give the same bytes.
#include "catalogue/catalogue_csv.h"
#include "catalogue_generator.h"
#include "catalogue_plan.h"
#include "command_line.h"
#include "fact_loader.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

using namespace vantorel::sample;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

constexpr std::size_t kFlushSize = 1 << 20;

// Writes `text` or throws: a short write would leave a catalogue CSV cut off mid-row.
void write(std::FILE* out, const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size())
        throw std::runtime_error("writing the catalogue failed");
}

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
    // The core's CSV writer, so the catalogue's CSV format is defined once.
    std::FILE* out = file ? file.get() : stdout;
    std::string buffer = vantorel::catalogueCsvHeader() + '\n';
    generateCatalogue(offers, command.rows, [&](const vantorel::CatalogueRow& row) {
        vantorel::appendCsvLine(buffer, row);
        if (buffer.size() >= kFlushSize) {
            write(out, buffer);
            buffer.clear();
        }
    });
    write(out, buffer);
    if (std::fflush(out) != 0 || std::ferror(out))
        throw std::runtime_error("writing the catalogue failed");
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
