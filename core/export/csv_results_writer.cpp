#include "export/csv_results_writer.h"

#include "common/csv_field.h"

namespace vantorel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kChunkBytes = 64 * 1024;

} // namespace

CsvResultsWriter::CsvResultsWriter(std::vector<ExportColumn> columns, TextSink sink)
    : columns_(std::move(columns)), sink_(std::move(sink))
{
    buffer_.reserve(kChunkBytes + 4096);
}

bool CsvResultsWriter::writeHeader()
{
    buffer_ += kByteOrderMark;
    const auto header = exportHeader(columns_);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i > 0)
            buffer_ += ',';
        appendCsvField(buffer_, header[i]);
    }
    return endLine();
}

bool CsvResultsWriter::writeRow(std::string_view label, const CatalogueRow& row)
{
    appendCsvField(buffer_, label);
    for (const auto& column : columns_) {
        buffer_ += ',';
        appendCsvField(buffer_, row[column.column]);
    }
    return endLine();
}

bool CsvResultsWriter::endLine()
{
    buffer_ += "\r\n";
    if (buffer_.size() < kChunkBytes)
        return true;
    return finish();
}

bool CsvResultsWriter::finish()
{
    const bool written = buffer_.empty() || sink_(buffer_);
    buffer_.clear();
    return written;
}

} // namespace vantorel
