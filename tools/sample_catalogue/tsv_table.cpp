#include "tsv_table.h"

#include "fact_error.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vantorel::sample {
namespace {

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string readWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FactError(file, 0, "cannot open the file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TsvTable TsvTable::read(const std::filesystem::path& file, std::initializer_list<std::string_view> columns)
{
    TsvTable table;
    table.file_ = file;
    const std::string text = readWhole(file);
    bool headerSeen = false;
    std::size_t lineNumber = 0;
    for (std::string line : split(text, '\n')) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> cells = split(line, '\t');
        if (!headerSeen) {
            if (!std::equal(cells.begin(), cells.end(), columns.begin(), columns.end())) {
                std::string expected;
                for (std::string_view column : columns)
                    expected += (expected.empty() ? "" : ", ") + std::string(column);
                throw FactError(file, lineNumber, "header must name the columns: " + expected);
            }
            headerSeen = true;
            continue;
        }
        if (cells.size() != columns.size())
            throw FactError(file, lineNumber,
                            "expected " + std::to_string(columns.size()) + " tab-separated columns, found "
                                + std::to_string(cells.size()));
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].empty())
                throw FactError(file, lineNumber,
                                "empty cell in column '" + std::string(columns.begin()[i]) + "' (write - for none)");
        table.rows_.push_back({lineNumber, std::move(cells)});
    }
    if (!headerSeen)
        throw FactError(file, 0, "no header row");
    return table;
}

void TsvTable::fail(const TsvRow& row, const std::string& message) const
{
    throw FactError(file_, row.line, message);
}

std::vector<std::string> listCell(std::string_view cell)
{
    if (cell == "*")
        return {};
    return split(cell, ',');
}

} // namespace vantorel::sample
