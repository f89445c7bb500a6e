#pragma once

#include "catalogue/catalogue_row.h"
#include "common/result.h"

#include <functional>
#include <string>
#include <string_view>

namespace vantorel {

// Receives each data row; an error stops the reading and is returned as it is.
using RowSink = std::function<Result<Done>(const CatalogueRow&)>;
// Told how far the reading has got, in bytes of the input.
using CsvProgress = std::function<void(std::size_t bytesRead, std::size_t bytesTotal)>;

// Reads a catalogue in UTF-8 CSV (RFC 4180 quoting, an optional byte-order mark). The header row must
// name the nine columns in catalogue order; further columns are allowed and ignored. Every row must
// have as many fields as the header, each valid UTF-8 without NUL. Values are kept exactly: no trimming. On bad input
// the error reads "line N: reason" and no further row reaches the sink. Returns the number of data rows.
[[nodiscard]] Result<std::size_t> readCatalogueCsv(std::string_view text, const RowSink& sink,
                                                   const CsvProgress& progress = {});

// The header line of a catalogue CSV, without line break.
[[nodiscard]] std::string catalogueCsvHeader();

// One row as a CSV line with its LF. A field is quoted where it holds a comma, a quote, a control
// character (line breaks, tabs, ESC, DEL, C1) or bytes that are not UTF-8, so that it never reaches a
// terminal or a spreadsheet unquoted.
[[nodiscard]] std::string toCsvLine(const CatalogueRow& row);
// The same line appended to `out`, for a writer that fills one buffer with many rows.
void appendCsvLine(std::string& out, const CatalogueRow& row);

// Why a catalogue CSV could not hold this value ("contains a NUL character", "is not valid UTF-8"), or
// nullptr when it can.
[[nodiscard]] const char* csvFieldProblem(std::string_view value);

} // namespace vantorel
