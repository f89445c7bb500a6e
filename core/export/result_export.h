#pragma once

#include "catalogue/search_outcome.h"
#include "common/result.h"
#include "export/export_layout.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace vantorel {

enum class ExportFormat { Csv, Xlsx };

enum class ExportFailureKind {
    Cancelled,    // the progress callback asked to stop
    TargetExists, // the file is there and was not to be replaced
    TooManyRows,  // more rows than an .xlsx sheet holds
    CannotWrite,  // the file or the stream could not be written
    Damaged,      // a row could not be read from the catalogue; its blank texts are not data
};

struct ExportFailure {
    ExportFailureKind kind;
    std::string message; // English, naming the file
    int osError = 0;     // the system's error number where it gave one
};

// Told how many of the rows have been written, before the first, every few thousand and after the
// last; returns false to stop the export.
using ExportProgress = std::function<bool(std::size_t rowsWritten, std::size_t rowsTotal)>;

// The rows an export writes, in this order: the exact result when the search ran the exact query
// (labelled "型号互换"), then the fuzzy result or the full list ("相关型号").
[[nodiscard]] std::size_t exportRowCount(const SearchOutcome& outcome);

// Writes the outcome's rows to `target` as CSV or .xlsx, each row its result label and `columns`, into a
// temporary file beside it that is renamed into place only when complete: a cancelled or failed export,
// or one that meets a row it cannot read, leaves no file and never touches an existing one. An existing
// target is kept unless `replace` is set. Returns the number of rows written.
[[nodiscard]] Result<std::size_t, ExportFailure> exportResults(const SearchOutcome& outcome,
                                                               const std::vector<ExportColumn>& columns,
                                                               ExportFormat format, const std::filesystem::path& target,
                                                               bool replace, const ExportProgress& progress = {});

// The same CSV, written to a stream (standard output).
[[nodiscard]] Result<std::size_t, ExportFailure> writeResultsCsv(const SearchOutcome& outcome,
                                                                 const std::vector<ExportColumn>& columns,
                                                                 std::ostream& out,
                                                                 const ExportProgress& progress = {});

} // namespace vantorel
