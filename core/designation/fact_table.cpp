#include "designation/fact_table.h"

#include <algorithm>

namespace vantorel::designation {

std::vector<std::string_view> splitFields(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

Result<std::vector<FactRow>, FactTableError> parseFactTable(std::string_view text,
                                                            std::initializer_list<std::string_view> columns)
{
    std::vector<FactRow> rows;
    bool headerSeen = false;
    std::size_t lineNumber = 0;
    for (std::string_view line : splitFields(text, '\n')) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> cells = splitFields(line, '\t');
        if (!headerSeen) {
            if (!std::equal(cells.begin(), cells.end(), columns.begin(), columns.end())) {
                std::string expected;
                for (std::string_view column : columns)
                    expected.append(expected.empty() ? "" : ", ").append(column);
                return FactTableError{lineNumber, "header must name the columns: " + expected};
            }
            headerSeen = true;
            continue;
        }
        if (cells.size() != columns.size())
            return FactTableError{lineNumber, "expected " + std::to_string(columns.size())
                                                  + " tab-separated columns, found " + std::to_string(cells.size())};
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].empty())
                return FactTableError{lineNumber, "empty cell in column '" + std::string(columns.begin()[i])
                                                      + "' (write - for none)"};
        rows.push_back({lineNumber, std::move(cells)});
    }
    if (!headerSeen)
        return FactTableError{0, "no header row"};
    return rows;
}

} // namespace vantorel::designation
