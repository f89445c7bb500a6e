#pragma once

#include "catalogue/result_set.h"

#include <string>
#include <vector>

namespace vantorel {

// Rows of a result as the clipboard text that spreadsheets (Excel, WPS, LibreOffice) paste as cells:
// a first line of the shown columns' captions, then one line per row in the given order, the shown
// columns separated by tabs, every line ended by LF. A value holding a tab, a line break or a quote is
// quoted with inner quotes doubled, as those programs put such cells on the clipboard themselves.
// Indexes must be below rows.count().
[[nodiscard]] std::string tabSeparatedText(const ResultSet& rows, const std::vector<std::size_t>& indexes);

} // namespace vantorel
