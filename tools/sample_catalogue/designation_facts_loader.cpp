// Designation styles: the templates and the option texts each style writes.
#include "fact_cells.h"
#include "fact_error.h"
#include "fact_loader_steps.h"

#include <algorithm>
#include <stdexcept>

namespace vantorel::sample {

void loadDesignationTemplates(CatalogueFacts& facts, const std::filesystem::path& dataDir)
{
    const TsvTable table =
        TsvTable::read(dataDir / "designation_templates.tsv", {"style", "type", "series", "template"});
    for (const TsvRow& row : table.rows()) {
        const BearingType& type = typeCell(facts, table, row, 1);
        std::vector<std::string> series = seriesListCell(facts, type, table, row, 2);
        DesignationTemplate parsed;
        try {
            parsed = DesignationTemplate::parse(row[3], type.axisNames);
        } catch (const std::invalid_argument& fault) {
            table.fail(row, std::string("bad template: ") + fault.what());
        }
        TypeStyle& style = facts.styles[row[0]].types[type.key];
        if (series.empty()) {
            if (style.anySeriesTemplate)
                table.fail(row, "second template for any series of " + type.key + " in style " + row[0]);
            style.anySeriesTemplate = std::move(parsed);
            continue;
        }
        for (const auto& [earlier, unused] : style.seriesTemplates)
            for (const std::string& id : series)
                if (std::find(earlier.begin(), earlier.end(), id) != earlier.end())
                    table.fail(row, "series " + id + " already has a template in style " + row[0]);
        style.seriesTemplates.emplace_back(std::move(series), std::move(parsed));
    }
}

void loadDesignationSuffixes(CatalogueFacts& facts, const std::filesystem::path& dataDir)
{
    const TsvTable table =
        TsvTable::read(dataDir / "designation_suffixes.tsv", {"style", "type", "axis", "option", "text"});
    for (const TsvRow& row : table.rows()) {
        const BearingType& type = typeCell(facts, table, row, 1);
        const std::size_t axis = axisCell(type, table, row, 2);
        const Option& option = optionCell(type, axis, table, row, 3);
        auto& texts = facts.styles[row[0]].types[type.key].texts;
        if (!texts.emplace(std::pair{axis, option.id}, designationText(row[4])).second)
            table.fail(row, "option " + option.id + " already has a text in style " + row[0]);
    }
    if (!facts.styles.count(kNewNumberStyle))
        throw FactError(table.file(), 0, std::string("style '") + kNewNumberStyle + "' (the new numbers) is missing");
}

} // namespace vantorel::sample
