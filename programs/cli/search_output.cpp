#include "cli/search_output.h"

#include "cli/output_text.h"
#include "window_decisions/grid_placement.h"

namespace vantorel {

namespace {

// {"count":N,"rows":[...]}, written row by row: memory stays flat whatever the count.
void writeResultJson(std::ostream& out, const ResultSet& result)
{
    out << "{\"count\":" << result.count() << ",\"rows\":[";
    for (std::size_t i = 0; i < result.count() && out; ++i) {
        const auto row = result.row(i);
        if (result.failed())
            break;
        if (i > 0)
            out << ',';
        out << jsonText(row);
    }
    out << "]}";
}

void writeTsvRows(std::ostream& out, const char* grid, const ResultSet& result)
{
    for (std::size_t i = 0; i < result.count() && out; ++i) {
        const auto row = result.row(i);
        if (result.failed())
            break;
        writeTsvRow(out, grid, row);
    }
}

} // namespace

void writeSearchJson(std::ostream& out, const SearchOutcome& outcome)
{
    const GridPlacement fuzzyGrid = fuzzyGridPlacement(outcome);
    out << "{\"criterion_given\":" << (outcome.exact.has_value() ? "true" : "false") << ",\"exact\":";
    if (outcome.exact)
        writeResultJson(out, *outcome.exact);
    else
        out << "null";
    out << ",\"fuzzy\":";
    writeResultJson(out, outcome.fuzzy);
    out << ",\"status\":" << jsonText(outcome.status) << ",\"fuzzy_grid\":{\"left\":" << fuzzyGrid.left
        << ",\"top\":" << fuzzyGrid.top << ",\"height\":" << fuzzyGrid.height << "}}\n";
}

void writeSearchTsv(std::ostream& out, const SearchOutcome& outcome)
{
    if (outcome.exact)
        writeTsvRows(out, "exact", *outcome.exact);
    writeTsvRows(out, "fuzzy", outcome.fuzzy);
    out << "status\t" << outcome.status << '\n';
}

} // namespace vantorel
