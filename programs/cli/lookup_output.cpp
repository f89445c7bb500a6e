#include "cli/lookup_output.h"

#include "cli/output_text.h"

namespace vantorel {

namespace {

// The distance as JSON writes it: the shortest decimal that reads back the same ("0.03").
std::string distanceText(LengthUnits distance)
{
    return jsonText(toMillimetres(distance));
}

} // namespace

void writeNearJson(std::ostream& out, const NearResult& result)
{
    auto rows = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < result.rows.count(); ++i)
        rows.push_back({{"distance", toMillimetres(result.distances[i])}, {"row", result.rows.row(i)}});
    out << jsonText(nlohmann::ordered_json{{"count", result.count}, {"rows", std::move(rows)}}) << '\n';
}

void writeNearTsv(std::ostream& out, const NearResult& result)
{
    for (std::size_t i = 0; i < result.rows.count(); ++i)
        writeTsvRow(out, distanceText(result.distances[i]), result.rows.row(i));
    out << "count\t" << result.count << '\n';
}

void writeEquivalentsJson(std::ostream& out, const std::string& model, const Equivalents& equivalents)
{
    auto rows = nlohmann::ordered_json::array();
    for (const auto& result : equivalents.rows)
        for (std::size_t i = 0; i < result.count(); ++i)
            rows.push_back(result.row(i));
    const nlohmann::ordered_json json{{"model", model},
                                      {"designations", equivalents.designations},
                                      {"count", equivalents.count()},
                                      {"rows", std::move(rows)}};
    out << jsonText(json) << '\n';
}

void writeEquivalentsTsv(std::ostream& out, const Equivalents& equivalents)
{
    for (const auto& designation : equivalents.designations)
        out << "designation\t" << tsvEscaped(designation) << '\n';
    for (const auto& result : equivalents.rows)
        for (std::size_t i = 0; i < result.count(); ++i)
            writeTsvRow(out, "row", result.row(i));
    out << "count\t" << equivalents.count() << '\n';
}

} // namespace vantorel
