#include "catalogue/catalogue_csv.h"
#include "catalogue/catalogue_store.h"
#include "cli/catalogue_source.h"
#include "cli/cli_commands.h"

#include <cstdio>
#include <fstream>

namespace vantorel {

namespace {

const char* formatName(CatalogueFormat format)
{
    switch (format) {
    case CatalogueFormat::SqlCipher:
        return "SQLCipher (password-protected SQLite)";
    case CatalogueFormat::Jet4:
        return "Jet 4.0 (Access 2000-2003), read into memory";
    case CatalogueFormat::Server:
        break;
    }
    return "PostgreSQL server, table bearing";
}

struct ExportFailure {
    std::string message;
    int code;
};

// Writes the rows as CSV; stops at a value that build would refuse, so that what export writes always
// builds back into the same catalogue, and at a row that cannot be read.
Result<Done, ExportFailure> writeCsv(std::ostream& out, const ResultSet& rows, const std::string& location,
                                     CliContext& context)
{
    out << catalogueCsvHeader() << '\n';
    for (std::size_t i = 0; i < rows.count() && out; ++i) {
        const auto row = rows.row(i);
        if (rows.failed())
            return ExportFailure{CatalogueError{rows.failure(), location, {}}.message(), kExitCatalogue};
        for (std::size_t column = 0; column < kColumnCount; ++column)
            if (const char* problem = csvFieldProblem(row[column]))
                return ExportFailure{"row " + std::to_string(i + 1) + ", column " + std::string(kColumnNames[column])
                                         + ": " + problem + "; a catalogue CSV cannot hold it",
                                     kExitFailed};
        out << toCsvLine(row);
        if (i % 8192 == 0)
            showProgress(context, "exporting", i, rows.count());
    }
    showProgress(context, "exporting", rows.count(), rows.count());
    if (context.errIsTerminal)
        context.err << '\n';
    return Done{};
}

} // namespace

int runExport(const CliArgs& args, CliContext& context)
{
    if (const auto refused = refuseOutput(args, context, {catalogueFile(args, context)}))
        return *refused;
    auto store = catalogueSource(args, context);
    if (!store)
        return reportFailure(store.error().message, store.error().code, context);
    const auto rows = store->run(fullListQuery());
    if (!rows)
        return reportCatalogueError(rows.error(), context);

    const auto out = args.option("out");
    if (!out) {
        if (auto written = writeCsv(context.out, rows.value(), store->location(), context); !written)
            return reportFailure(written.error().message, written.error().code, context);
        return kExitOk;
    }
    std::error_code ec;
    // Written beside the target and renamed into place, so a failed export leaves no partial file.
    const std::string temporary = *out + ".export-tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        auto written = writeCsv(file, rows.value(), store->location(), context);
        file.close();
        if (!written || !file) {
            std::remove(temporary.c_str());
            if (!written)
                return reportFailure(written.error().message, written.error().code, context);
            return reportFailure(*out + ": cannot be written", kExitFailed, context);
        }
    }
    std::filesystem::rename(temporary, *out, ec);
    if (ec) {
        std::remove(temporary.c_str());
        return reportFailure(*out + ": " + ec.message(), kExitFailed, context);
    }
    return kExitOk;
}

int runInfo(const CliArgs& args, CliContext& context)
{
    auto store = catalogueSource(args, context);
    if (!store)
        return reportFailure(store.error().message, store.error().code, context);
    const auto summary = store->summary();
    if (!summary)
        return reportCatalogueError(summary.error(), context);
    context.out << (summary->format == CatalogueFormat::Server ? "server: " : "file: ") << store->location() << '\n'
                << "format: " << formatName(summary->format) << '\n'
                << "rows: " << summary->rows << '\n'
                << "indexes:\n";
    for (const auto& index : summary->indexes)
        context.out << "  " << index << '\n';
    return kExitOk;
}

} // namespace vantorel
