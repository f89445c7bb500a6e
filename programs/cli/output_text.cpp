#include "cli/output_text.h"

#include <utf8.h>

#include <algorithm>

namespace vantorel {

namespace {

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

} // namespace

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

void writeTsvRow(std::ostream& out, std::string_view first, const CatalogueRow& row)
{
    out << first;
    for (const auto& value : row)
        out << '\t' << tsvEscaped(value);
    out << '\n';
}

std::string jsonText(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace vantorel
