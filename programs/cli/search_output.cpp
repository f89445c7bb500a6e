#include "cli/search_output.h"

#include "window_decisions/grid_placement.h"

#include <nlohmann/json.hpp>

namespace vantorel {

namespace {

nlohmann::ordered_json resultJson(const ResultSet& result)
{
    auto rows = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < result.count(); ++i)
        rows.push_back(result.row(i));
    return {{"count", result.count()}, {"rows", std::move(rows)}};
}

std::string tsvEscaped(const std::string& value)
{
    std::string out;
    for (const char c : value) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void writeTsvRows(std::ostream& out, const char* grid, const ResultSet& result)
{
    for (std::size_t i = 0; i < result.count(); ++i) {
        out << grid;
        for (const auto& value : result.row(i))
            out << '\t' << tsvEscaped(value);
        out << '\n';
    }
}

} // namespace

void writeSearchJson(std::ostream& out, const SearchOutcome& outcome)
{
    const GridPlacement fuzzyGrid = fuzzyGridPlacement(outcome);
    const nlohmann::ordered_json json{
        {"criterion_given", outcome.exact.has_value()},
        {"exact", outcome.exact ? resultJson(*outcome.exact) : nlohmann::ordered_json(nullptr)},
        {"fuzzy", resultJson(outcome.fuzzy)},
        {"status", outcome.status},
        {"fuzzy_grid", {{"left", fuzzyGrid.left}, {"top", fuzzyGrid.top}, {"height", fuzzyGrid.height}}},
    };
    // Texts that are not valid UTF-8 are written with U+FFFD rather than failing the whole output.
    out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void writeSearchTsv(std::ostream& out, const SearchOutcome& outcome)
{
    if (outcome.exact)
        writeTsvRows(out, "exact", *outcome.exact);
    writeTsvRows(out, "fuzzy", outcome.fuzzy);
    out << "status\t" << outcome.status << '\n';
}

} // namespace vantorel
