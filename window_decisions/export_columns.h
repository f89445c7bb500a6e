#pragma once

#include "export/export_layout.h"

#include <string>
#include <vector>

namespace vantorel {

// The catalogue columns the result grids show once set up, in grid order: every column but the
// hidden one. Exports and copies carry these, under the grids' captions.
[[nodiscard]] const std::vector<Column>& shownColumns();

// The captions of shownColumns(), in the same order.
[[nodiscard]] std::vector<std::string> shownColumnCaptions();

// The columns of an export of the results, as the window and the command line write it: the shown
// columns under their captions, each as wide as in the grids.
[[nodiscard]] std::vector<ExportColumn> resultExportColumns();

} // namespace vantorel
