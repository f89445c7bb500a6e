#include "csv_writer.h"

#include <stdexcept>

namespace vantorel::sample {

namespace {

bool needsQuotes(std::string_view field)
{
    for (char c : field)
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

} // namespace

void appendCsvField(std::string& out, std::string_view field)
{
    if (!needsQuotes(field)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void CsvWriter::flush()
{
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size())
        throw std::runtime_error("writing the catalogue failed");
    buffer_.clear();
}

void CsvWriter::finish()
{
    flush();
    if (std::fflush(out_) != 0 || std::ferror(out_))
        throw std::runtime_error("writing the catalogue failed");
}

} // namespace vantorel::sample
