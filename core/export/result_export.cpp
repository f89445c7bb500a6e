#include "export/result_export.h"

#include "common/replacing_file.h"
#include "export/csv_results_writer.h"
#include "export/xlsx_results_writer.h"

#include <cerrno>
#include <cstdio>

namespace vantorel {

namespace {

constexpr std::size_t kProgressEveryRows = 4096;

ExportFailure failure(ExportFailureKind kind, std::string message, int osError = 0)
{
    return ExportFailure{kind, std::move(message), osError};
}

ExportFailure cancelled()
{
    return failure(ExportFailureKind::Cancelled, "the export was cancelled");
}

// Feeds every exported row to `write` (label, row) in order, telling `progress` as it goes. Stops at the
// first failure of `write`, or when the progress callback says so.
template <typename Write>
Result<std::size_t, ExportFailure> forEachRow(const SearchOutcome& outcome, const ExportProgress& progress,
                                              Write&& write)
{
    const std::size_t total = exportRowCount(outcome);
    std::size_t done = 0;
    const auto tell = [&] { return !progress || progress(done, total); };
    if (!tell())
        return cancelled();
    const auto section = [&](std::string_view label, const ResultSet& rows) -> std::optional<ExportFailure> {
        for (std::size_t i = 0; i < rows.count(); ++i) {
            const auto row = rows.row(i);
            if (rows.failed())
                return failure(ExportFailureKind::Damaged,
                               "row " + std::to_string(done + 1) + " cannot be read: the catalogue is damaged");
            if (auto error = write(label, row))
                return error;
            if (++done % kProgressEveryRows == 0 && !tell())
                return cancelled();
        }
        return std::nullopt;
    };
    if (outcome.exact) {
        if (auto error = section(kExactResultLabel, *outcome.exact))
            return *error;
    }
    if (auto error = section(kRelatedResultLabel, outcome.fuzzy))
        return *error;
    if (!tell())
        return cancelled();
    return done;
}

Result<std::size_t, ExportFailure> writeCsv(const SearchOutcome& outcome, const std::vector<ExportColumn>& columns,
                                            const TextSink& sink, const ExportProgress& progress,
                                            const std::function<ExportFailure()>& writeFailed)
{
    CsvResultsWriter writer(columns, sink);
    if (!writer.writeHeader())
        return writeFailed();
    auto rows = forEachRow(outcome, progress, [&](std::string_view label, const CatalogueRow& row) {
        return writer.writeRow(label, row) ? std::nullopt : std::optional(writeFailed());
    });
    if (rows && !writer.finish())
        return writeFailed();
    return rows;
}

Result<std::size_t, ExportFailure> writeCsvFile(const SearchOutcome& outcome, const std::vector<ExportColumn>& columns,
                                                const ReplacingFile& file, const ExportProgress& progress)
{
    std::FILE* stream = std::fopen(file.temporary().c_str(), "wb");
    if (!stream)
        return failure(ExportFailureKind::CannotWrite, fileError(file.target(), "cannot be written", errno).message,
                       errno);
    int writeError = 0;
    const auto sink = [&](std::string_view chunk) {
        if (std::fwrite(chunk.data(), 1, chunk.size(), stream) == chunk.size())
            return true;
        writeError = errno;
        return false;
    };
    const auto writeFailed = [&] {
        return failure(ExportFailureKind::CannotWrite,
                       fileError(file.target(), "cannot be written", writeError).message, writeError);
    };
    auto rows = writeCsv(outcome, columns, sink, progress, writeFailed);
    if (std::fclose(stream) != 0 && rows) {
        writeError = errno;
        return writeFailed();
    }
    return rows;
}

Result<std::size_t, ExportFailure> writeXlsxFile(const SearchOutcome& outcome, const std::vector<ExportColumn>& columns,
                                                 const ReplacingFile& file, const ExportProgress& progress)
{
    const auto writeFailed = [&](const Error& error) {
        return failure(ExportFailureKind::CannotWrite, file.target().string() + ": " + error.message);
    };
    auto writer = XlsxResultsWriter::open(file.temporary(), columns);
    if (!writer)
        return writeFailed(writer.error());
    if (auto header = writer.value()->writeHeader(); !header)
        return writeFailed(header.error());
    auto rows = forEachRow(outcome, progress, [&](std::string_view label, const CatalogueRow& row) {
        auto written = writer.value()->writeRow(label, row);
        return written ? std::nullopt : std::optional(writeFailed(written.error()));
    });
    if (!rows)
        return rows; // the writer is dropped unwritten
    if (auto closed = writer.value()->close(); !closed)
        return writeFailed(closed.error());
    return rows;
}

} // namespace

std::size_t exportRowCount(const SearchOutcome& outcome)
{
    return (outcome.exact ? outcome.exact->count() : 0) + outcome.fuzzy.count();
}

Result<std::size_t, ExportFailure> exportResults(const SearchOutcome& outcome, const std::vector<ExportColumn>& columns,
                                                 ExportFormat format, const std::filesystem::path& target, bool replace,
                                                 const ExportProgress& progress)
{
    if (format == ExportFormat::Xlsx && exportRowCount(outcome) > kXlsxMaxDataRows)
        return failure(ExportFailureKind::TooManyRows, target.string() + ": " + std::to_string(exportRowCount(outcome))
                                                           + " rows are more than a spreadsheet holds ("
                                                           + std::to_string(kXlsxMaxDataRows) + ")");
    auto file = ReplacingFile::create(target, replace);
    if (!file) {
        const auto& error = file.error();
        return failure(error.targetExists ? ExportFailureKind::TargetExists : ExportFailureKind::CannotWrite,
                       error.message, error.osError);
    }
    auto rows = format == ExportFormat::Csv ? writeCsvFile(outcome, columns, file.value(), progress)
                                            : writeXlsxFile(outcome, columns, file.value(), progress);
    if (!rows)
        return rows;
    if (auto committed = file.value().commit(); !committed) {
        const auto& error = committed.error();
        return failure(error.targetExists ? ExportFailureKind::TargetExists : ExportFailureKind::CannotWrite,
                       error.message, error.osError);
    }
    return rows;
}

Result<std::size_t, ExportFailure> writeResultsCsv(const SearchOutcome& outcome,
                                                   const std::vector<ExportColumn>& columns, std::ostream& out,
                                                   const ExportProgress& progress)
{
    const auto sink = [&](std::string_view chunk) {
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        return static_cast<bool>(out);
    };
    const auto writeFailed = [] { return failure(ExportFailureKind::CannotWrite, "the output cannot be written"); };
    auto rows = writeCsv(outcome, columns, sink, progress, writeFailed);
    if (rows && !out.flush())
        return writeFailed();
    return rows;
}

} // namespace vantorel
