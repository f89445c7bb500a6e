#include "export/export_layout.h"

namespace vantorel {

std::vector<std::string> exportHeader(const std::vector<ExportColumn>& columns)
{
    std::vector<std::string> header{std::string(kResultColumnCaption)};
    for (const auto& column : columns)
        header.push_back(column.caption);
    return header;
}

bool isDimensionColumn(Column column)
{
    return column == NeiJin || column == WaiJin || column == Houdu;
}

} // namespace vantorel
