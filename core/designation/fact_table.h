#pragma once

#include "common/result.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::designation {

// One data row of a fact file; the cells view the text the table was parsed from.
struct FactRow {
    std::size_t line = 0;
    std::vector<std::string_view> cells;

    [[nodiscard]] std::string_view operator[](std::size_t column) const { return cells[column]; }
};

struct FactTableError {
    std::size_t line = 0; // 0 when the fault is not on one line
    std::string message;
};

// The pieces of a text between separators; n separators give n + 1 pieces, empty ones included.
[[nodiscard]] std::vector<std::string_view> splitFields(std::string_view text, char separator);

// A fact file of data/: UTF-8, tab separated, '#' comment lines, a header row naming the
// columns. Every cell must be filled ("-" is how the files write "none"), so a lost tab or
// a trailing blank is caught here rather than read as a shifted column.
[[nodiscard]] Result<std::vector<FactRow>, FactTableError>
parseFactTable(std::string_view text, std::initializer_list<std::string_view> columns);

} // namespace vantorel::designation
