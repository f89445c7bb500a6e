#include "common/csv_field.h"

#include <utf8.h>

namespace vantorel {

namespace {

bool holdsControl(std::string_view value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        // C1 controls (U+0080..U+009F) are 0xC2 followed by 0x80..0x9F in UTF-8.
        const bool c1 = c == 0xc2 && i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) < 0xa0;
        if (c < 0x20 || c == 0x7f || c1)
            return true;
    }
    return !utf8::is_valid(value.begin(), value.end());
}

} // namespace

bool csvFieldNeedsQuotes(std::string_view value, CsvQuoting quoting)
{
    const char specials[] = {quoting.separator, '"', '\r', '\n'};
    if (value.find_first_of(std::string_view(specials, sizeof specials)) != std::string_view::npos)
        return true;
    return quoting.controls && holdsControl(value);
}

void appendCsvField(std::string& line, std::string_view value, CsvQuoting quoting)
{
    if (!csvFieldNeedsQuotes(value, quoting)) {
        line += value;
        return;
    }
    line += '"';
    for (const char c : value) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace vantorel
