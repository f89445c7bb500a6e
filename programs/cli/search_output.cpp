#include "cli/search_output.h"

#include "window_decisions/grid_placement.h"

#include <nlohmann/json.hpp>
#include <utf8.h>

#include <algorithm>
#include <string_view>

namespace vantorel {

namespace {

// A JSON text with texts that are not valid UTF-8 written with U+FFFD rather than failing the output.
template <typename Value> std::string jsonText(const Value& value)
{
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// {"count":N,"rows":[...]}, written row by row: memory stays flat whatever the count.
void writeResultJson(std::ostream& out, const ResultSet& result)
{
    out << "{\"count\":" << result.count() << ",\"rows\":[";
    for (std::size_t i = 0; i < result.count() && out; ++i) {
        if (i > 0)
            out << ',';
        out << jsonText(result.row(i));
    }
    out << "]}";
}

void appendHex(std::string& out, unsigned char byte)
{
    constexpr const char* kDigits = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xf];
}

// The length of the valid UTF-8 sequence at text[at], or 0 when the byte there starts none.
std::size_t validSequence(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xc0 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf8 ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    const auto sequence = text.substr(at, length);
    return utf8::is_valid(sequence.begin(), sequence.end()) ? length : 0;
}

std::string tsvEscaped(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const auto length = validSequence(value, i);
            const bool c1 = length == 2 && c == 0xc2 && static_cast<unsigned char>(value[i + 1]) < 0xa0;
            if (length == 0 || c1) {
                for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
                    appendHex(out, static_cast<unsigned char>(value[i + k]));
                i += std::max<std::size_t>(length, 1);
            } else {
                out.append(value.substr(i, length));
                i += length;
            }
            continue;
        }
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\\')
            out += "\\\\";
        else if (c < 0x20 || c == 0x7f)
            appendHex(out, c);
        else
            out += static_cast<char>(c);
        ++i;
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
