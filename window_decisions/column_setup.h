#pragma once

#include <array>
#include <optional>
#include <string>

#include "catalogue/catalogue_row.h"

namespace vantorel {

// What a bound result grid does to one of its nine columns; an absent value leaves the grid's own.
struct ColumnSetup {
    std::optional<std::string> caption;
    std::optional<int> widthTwips;
    std::optional<bool> visible;
};

// The same for both grids, after every binding. Column 8 (`leixing`) is hidden and keeps its default
// caption, the column name, by which the detail view still finds it. Applied in this order: hide column
// 8, then captions, then widths.
[[nodiscard]] const std::array<ColumnSetup, kColumnCount>& resultColumnSetup();

// A column's caption right after binding, before the set-up: the catalogue column's name.
[[nodiscard]] std::string defaultColumnCaption(Column column);

// The caption the column has once set up.
[[nodiscard]] std::string resultColumnCaption(Column column);

} // namespace vantorel
