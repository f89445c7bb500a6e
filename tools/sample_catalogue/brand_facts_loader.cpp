// Which brands make what, and the old Chinese numbering rules.
#include "fact_cells.h"
#include "fact_loader_steps.h"

namespace vantorel::sample {
namespace {

bool isDigits(const std::string& text, std::size_t count)
{
    return text.size() == count && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

void loadBrands(CatalogueFacts& facts, const std::filesystem::path& dataDir)
{
    const TsvTable table =
        TsvTable::read(dataDir / "brands.tsv", {"brand", "type", "style", "series", "d_min", "d_max"});
    for (const TsvRow& row : table.rows()) {
        const BearingType& type = typeCell(facts, table, row, 1);
        if (!facts.styles.count(row[2]))
            table.fail(row, "unknown designation style '" + row[2] + "' (see designation_suffixes.tsv)");
        facts.brands.push_back(
            {row[0], type.key, row[2], seriesListCell(facts, type, table, row, 3), boreRangeCells(table, row, 4, 5)});
    }
}

void loadOldNumberRules(CatalogueFacts& facts, const std::filesystem::path& dataDir)
{
    const TsvTable series = TsvTable::read(dataDir / "old_number_series.tsv",
                                           {"series", "width", "construction", "kind", "diameter", "suffix"});
    for (const TsvRow& row : series.rows()) {
        if (!facts.findSeries(row[0]))
            series.fail(row, "unknown series '" + row[0] + "' (see series.tsv)");
        if (!isDigits(row[1], 1) || !isDigits(row[2], 2) || !isDigits(row[3], 1) || !isDigits(row[4], 1))
            series.fail(row, "width, kind and diameter take one digit, construction two");
        if (!facts.oldSeries
                 .emplace(row[0], OldSeriesDigits{row[1][0], row[2], row[3][0], row[4][0], optionalCell(row[5])})
                 .second)
            series.fail(row, "series '" + row[0] + "' appears twice");
    }
    const TsvTable features =
        TsvTable::read(dataDir / "old_number_features.tsv", {"type", "axis", "option", "construction"});
    for (const TsvRow& row : features.rows()) {
        const BearingType& type = typeCell(facts, features, row, 0);
        const std::size_t axis = axisCell(type, features, row, 1);
        const Option& option = optionCell(type, axis, features, row, 2);
        if (!isDigits(row[3], 2))
            features.fail(row, "construction takes two digits");
        if (!facts.oldFeatures.emplace(std::pair{type.key, std::pair{axis, option.id}}, row[3]).second)
            features.fail(row, "option " + option.id + " appears twice");
    }
}

} // namespace vantorel::sample
