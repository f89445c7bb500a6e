#include "window_decisions/tab_separated_text.h"

#include "common/csv_field.h"
#include "window_decisions/export_columns.h"

namespace vantorel {

namespace {

template <typename Fields> void appendLine(std::string& text, const Fields& fields)
{
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            text += '\t';
        first = false;
        appendCsvField(text, field, CsvQuoting{.separator = '\t'});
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
