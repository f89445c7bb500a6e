#include "fact_cells.h"

#include "decimal_text.h"

#include <algorithm>

namespace vantorel::sample {
namespace {

std::optional<double> boundCell(const TsvTable& table, const TsvRow& row, std::size_t column)
{
    if (row[column] == "-")
        return std::nullopt;
    const auto canonical = canonicalDecimal(row[column]);
    if (!canonical)
        table.fail(row, "'" + row[column] + "' is not a bore in mm (or - for no limit)");
    return decimalValue(*canonical);
}

} // namespace

std::string optionalCell(const std::string& cell)
{
    return cell == "-" ? std::string() : cell;
}

BoreRange boreRangeCells(const TsvTable& table, const TsvRow& row, std::size_t minColumn, std::size_t maxColumn)
{
    BoreRange range{boundCell(table, row, minColumn), boundCell(table, row, maxColumn)};
    if (range.min && range.max && *range.min > *range.max)
        table.fail(row, "bore range is empty: d_min is above d_max");
    return range;
}

std::string designationText(const std::string& cell)
{
    if (cell == "\"\"")
        return {};
    std::string text = cell;
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

const BearingType& typeCell(const CatalogueFacts& facts, const TsvTable& table, const TsvRow& row, std::size_t column)
{
    const auto found = facts.types.find(row[column]);
    if (found == facts.types.end())
        table.fail(row, "unknown type '" + row[column] + "' (see bearing_types.tsv)");
    return found->second;
}

std::size_t axisCell(const BearingType& type, const TsvTable& table, const TsvRow& row, std::size_t column)
{
    const auto found = std::find(type.axisNames.begin(), type.axisNames.end(), row[column]);
    if (found == type.axisNames.end())
        table.fail(row, "type " + type.key + " has no option axis '" + row[column] + "' (see options.tsv)");
    return static_cast<std::size_t>(found - type.axisNames.begin());
}

const Option& optionCell(const BearingType& type, std::size_t axis, const TsvTable& table, const TsvRow& row,
                         std::size_t column)
{
    const auto& options = type.axes[axis].options;
    const auto found =
        std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.id == row[column]; });
    if (found == options.end())
        table.fail(row, "axis " + type.axes[axis].name + " of " + type.key + " has no option '" + row[column] + "'");
    return *found;
}

std::vector<std::string> seriesListCell(const CatalogueFacts& facts, const BearingType& type, const TsvTable& table,
                                        const TsvRow& row, std::size_t column)
{
    std::vector<std::string> ids = listCell(row[column]);
    for (const std::string& id : ids) {
        const Series* series = facts.findSeries(id);
        if (!series || series->type != type.key)
            table.fail(row, "'" + id + "' is not a series of " + type.key + " (see series.tsv)");
    }
    return ids;
}

} // namespace vantorel::sample
