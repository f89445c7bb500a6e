#include "window_decisions/export_columns.h"

#include "window_decisions/column_setup.h"

namespace vantorel {

namespace {

// About the width of one digit of a spreadsheet's default font, in twips.
constexpr double kTwipsPerCharacter = 100.0;

} // namespace

const std::vector<Column>& shownColumns()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> shown;
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (resultColumnSetup()[i].visible.value_or(true))
                shown.push_back(static_cast<Column>(i));
        }
        return shown;
    }();
    return columns;
}

std::vector<std::string> shownColumnCaptions()
{
    std::vector<std::string> captions;
    for (const Column column : shownColumns())
        captions.push_back(resultColumnCaption(column));
    return captions;
}

std::vector<ExportColumn> resultExportColumns()
{
    std::vector<ExportColumn> columns;
    for (const Column column : shownColumns()) {
        const auto twips = resultColumnSetup()[column].widthTwips;
        columns.push_back(
            {column, resultColumnCaption(column), twips ? *twips / kTwipsPerCharacter : kResultColumnWidth});
    }
    return columns;
}

} // namespace vantorel
