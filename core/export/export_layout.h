#pragma once

#include "catalogue/catalogue_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The first column of an export names the grid a row comes from, by the caption above that grid.
inline constexpr std::string_view kResultColumnCaption = "结果";
inline constexpr std::string_view kExactResultLabel = "型号互换";
inline constexpr std::string_view kRelatedResultLabel = "相关型号";
// The result column's width in a spreadsheet, in characters of the default font.
inline constexpr double kResultColumnWidth = 10.0;

// One catalogue column of an export, after the result column: its caption in the header and its width
// in a spreadsheet, in characters of the default font.
struct ExportColumn {
    Column column;
    std::string caption;
    double width;
};

// kResultColumnCaption, then the columns' captions.
[[nodiscard]] std::vector<std::string> exportHeader(const std::vector<ExportColumn>& columns);

// The three dimensions, in millimetres; a spreadsheet may hold them as numbers. Everything else,
// model numbers above all, stays text.
[[nodiscard]] bool isDimensionColumn(Column column);

} // namespace vantorel
