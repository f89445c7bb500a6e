#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::sample {

struct TsvRow {
    std::size_t line = 0;
    std::vector<std::string> cells;

    const std::string& operator[](std::size_t column) const { return cells[column]; }
};

// A fact file: UTF-8, tab separated, '#' comment lines, a header row naming the columns.
// Every cell must be filled ("-" is how the files write "none"), so a lost tab or a
// trailing blank is caught here rather than read as a shifted column.
class TsvTable {
public:
    static TsvTable read(const std::filesystem::path& file, std::initializer_list<std::string_view> columns);

    const std::filesystem::path& file() const { return file_; }
    const std::vector<TsvRow>& rows() const { return rows_; }

    [[noreturn]] void fail(const TsvRow& row, const std::string& message) const;

private:
    std::filesystem::path file_;
    std::vector<TsvRow> rows_;
};

// Splits a comma-separated list cell ("60,62,63"); "*" stands for all and gives an empty list.
std::vector<std::string> listCell(std::string_view cell);

} // namespace vantorel::sample
