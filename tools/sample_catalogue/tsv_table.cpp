#include "tsv_table.h"

#include "designation/fact_table.h"
#include "fact_error.h"

#include <fstream>
#include <iterator>

namespace vantorel::sample {
namespace {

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
    const std::string text = readWhole(file);
    auto parsed = designation::parseFactTable(text, columns);
    if (!parsed)
        throw FactError(file, parsed.error().line, parsed.error().message);
    TsvTable table;
    table.file_ = file;
    for (const designation::FactRow& row : parsed.value())
        table.rows_.push_back({row.line, std::vector<std::string>(row.cells.begin(), row.cells.end())});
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
    const std::vector<std::string_view> parts = designation::splitFields(cell, ',');
    return {parts.begin(), parts.end()};
}

} // namespace vantorel::sample
