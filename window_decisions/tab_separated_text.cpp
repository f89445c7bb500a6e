#include "window_decisions/tab_separated_text.h"

#include "window_decisions/export_columns.h"

#include <string_view>

namespace vantorel {

namespace {

void appendField(std::string& text, std::string_view value)
{
    if (value.find_first_of("\t\r\n\"") == std::string_view::npos) {
        text += value;
        return;
    }
    text += '"';
    for (const char c : value) {
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
}

template <typename Fields> void appendLine(std::string& text, const Fields& fields)
{
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            text += '\t';
        first = false;
        appendField(text, field);
    }
    text += '\n';
}

} // namespace

std::string tabSeparatedText(const ResultSet& rows, const std::vector<std::size_t>& indexes)
{
    std::string text;
    appendLine(text, shownColumnCaptions());
    std::vector<std::string> fields;
    for (const std::size_t index : indexes) {
        const auto row = rows.row(index);
        fields.clear();
        for (const Column column : shownColumns())
            fields.push_back(row[column]);
        appendLine(text, fields);
    }
    return text;
}

} // namespace vantorel
