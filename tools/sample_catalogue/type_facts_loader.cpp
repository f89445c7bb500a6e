// Bearing types, their series with dimension tables, and their option axes.
#include "decimal_text.h"
#include "fact_cells.h"
#include "fact_error.h"
#include "fact_loader_steps.h"

#include <algorithm>
#include <set>

namespace vantorel::sample {
namespace {

DimensionTable loadDimensionTable(const std::filesystem::path& file)
{
    const TsvTable table = TsvTable::read(file, {"code", "d", "D", "B"});
    DimensionTable result;
    std::set<std::string> codes;
    for (const TsvRow& row : table.rows()) {
        SizeRow size{row[0], {}, {}, {}, 0};
        std::string* targets[] = {&size.d, &size.D, &size.B};
        for (std::size_t column = 1; column <= 3; ++column) {
            const auto canonical = canonicalDecimal(row[column]);
            if (!canonical || decimalValue(*canonical) <= 0)
                table.fail(row, "'" + row[column] + "' is not a positive dimension in mm");
            *targets[column - 1] = *canonical;
        }
        size.bore = decimalValue(size.d);
        if (size.bore >= decimalValue(size.D))
            table.fail(row, "d must be smaller than D");
        if (!codes.insert(size.code).second)
            table.fail(row, "size code '" + size.code + "' appears twice");
        result.sizes.push_back(std::move(size));
    }
    if (result.sizes.empty())
        throw FactError(file, 0, "no sizes");
    return result;
}

} // namespace

void loadTypes(CatalogueFacts& facts, const std::filesystem::path& dataDir)
{
    const TsvTable table = TsvTable::read(dataDir / "bearing_types.tsv", {"type", "leixing"});
    for (const TsvRow& row : table.rows())
        if (!facts.types.emplace(row[0], BearingType{row[0], row[1], {}, {}, {}}).second)
            table.fail(row, "type '" + row[0] + "' appears twice");
}

void loadSeries(CatalogueFacts& facts, const std::filesystem::path& dataDir)
{
    const TsvTable table = TsvTable::read(
        dataDir / "series.tsv", {"series", "type", "prefix", "digits", "dimensions", "d_min", "d_max", "description"});
    for (const TsvRow& row : table.rows()) {
        const BearingType& type = typeCell(facts, table, row, 1);
        if (facts.findSeries(row[0]))
            table.fail(row, "series '" + row[0] + "' appears twice");
        Series series{row[0],
                      type.key,
                      optionalCell(row[2]),
                      optionalCell(row[3]),
                      optionalCell(row[7]),
                      {},
                      boreRangeCells(table, row, 5, 6)};
        bool anySize = false;
        for (const std::string& file : listCell(row[4])) {
            auto tableIt = facts.tables.find(file);
            if (tableIt == facts.tables.end() && !std::filesystem::is_regular_file(dataDir / file))
                table.fail(row, "dimension table " + file + " not found");
            if (tableIt == facts.tables.end())
                tableIt = facts.tables.emplace(file, loadDimensionTable(dataDir / file)).first;
            series.tables.push_back(&tableIt->second);
            for (const SizeRow& size : tableIt->second.sizes)
                anySize = anySize || series.bores.contains(size.bore);
        }
        if (!anySize)
            table.fail(row, "no size of " + row[4] + " lies in the bore range");
        facts.series.push_back(std::move(series));
    }
}

void loadOptions(CatalogueFacts& facts, const std::filesystem::path& dataDir)
{
    const TsvTable table = TsvTable::read(dataDir / "options.tsv", {"type", "axis", "option", "scope", "series",
                                                                    "d_min", "d_max", "with", "description"});
    struct Pending {
        const TsvRow* row;
        BearingType* type;
        std::size_t axis;
        std::size_t option;
    };
    std::vector<Pending> pending;
    for (const TsvRow& row : table.rows()) {
        BearingType& type = facts.types.at(typeCell(facts, table, row, 0).key);
        for (const Axis& axis : type.axes)
            for (const Option& option : axis.options)
                if (option.id == row[2])
                    table.fail(row, "option '" + row[2] + "' appears twice in " + type.key);
        if (row[3] != "natural" && row[3] != "extension")
            table.fail(row, "scope must be natural or extension");
        auto axisIt = std::find(type.axisNames.begin(), type.axisNames.end(), row[1]);
        if (axisIt == type.axisNames.end()) {
            if (row[3] != "natural")
                table.fail(row, "the first option of an axis is its plain form and must be natural");
            type.axes.push_back({row[1], {}});
            type.axisNames.push_back(row[1]);
            axisIt = type.axisNames.end() - 1;
        }
        const auto axis = static_cast<std::size_t>(axisIt - type.axisNames.begin());
        type.axes[axis].options.push_back({row[2],
                                           optionalCell(row[8]),
                                           row[3] == "extension",
                                           seriesListCell(facts, type, table, row, 4),
                                           boreRangeCells(table, row, 5, 6),
                                           {}});
        pending.push_back({&row, &type, axis, type.axes[axis].options.size() - 1});
    }
    // "with" names options of other axes, so it is resolved once every option is known.
    for (const Pending& p : pending) {
        Option& option = p.type->axes[p.axis].options[p.option];
        for (const std::string& id : listCell((*p.row)[7])) {
            std::size_t found = p.type->axes.size();
            for (std::size_t axis = 0; axis < p.type->axes.size(); ++axis)
                for (const Option& other : p.type->axes[axis].options)
                    if (other.id == id)
                        found = axis;
            if (found == p.type->axes.size() || found == p.axis)
                table.fail(*p.row, "'" + id + "' is not an option of another axis of " + p.type->key);
            option.with[found].push_back(id);
        }
    }
    for (auto& [key, type] : facts.types)
        type.plainTemplate = DesignationTemplate::parse("{prefix}{digits}{code}", type.axisNames);
}

} // namespace vantorel::sample
