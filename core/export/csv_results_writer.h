#pragma once

#include "catalogue/catalogue_row.h"
#include "export/export_layout.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// Takes the written text a chunk at a time; false when it could not be written, which stops the writing.
using TextSink = std::function<bool(std::string_view chunk)>;

// Writes export rows as CSV for Excel and WPS: UTF-8 with a byte-order mark, CRLF line ends, a field
// quoted (RFC 4180) only where it holds a comma, a quote or a line break. Text goes to the sink in
// chunks of some tens of kilobytes, so memory stays flat however many rows pass.
class CsvResultsWriter {
public:
    CsvResultsWriter(std::vector<ExportColumn> columns, TextSink sink);

    // The byte-order mark and the header line.
    [[nodiscard]] bool writeHeader();
    // One row: the result label, then the export's columns of `row`.
    [[nodiscard]] bool writeRow(std::string_view label, const CatalogueRow& row);
    // Hands over what is still buffered.
    [[nodiscard]] bool finish();

private:
    [[nodiscard]] bool endLine();

    std::vector<ExportColumn> columns_;
    TextSink sink_;
    std::string buffer_;
};

} // namespace vantorel
