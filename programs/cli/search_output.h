#pragma once

#include "catalogue/search_outcome.h"

#include <ostream>

namespace vantorel {

// The outcome as one JSON object: criterion_given, exact ({count, rows} or null when the exact query
// did not run), fuzzy ({count, rows}), status, fuzzy_grid ({left, top, height} in twips). Written row by
// row as the rows are read, so memory stays flat however many rows there are. Both writers stop at a row
// that cannot be read (ResultSet::failed()), which the caller then reports.
void writeSearchJson(std::ostream& out, const SearchOutcome& outcome);

// The outcome as tab-separated lines: "exact" or "fuzzy" and the nine values of each row, then
// "status" and the count text. Tabs, line breaks and backslashes in values are written \t, \n, \r, \\;
// other control characters (ESC, DEL, C1) and bytes that are not UTF-8 as \xHH, so nothing reaches a
// terminal raw.
void writeSearchTsv(std::ostream& out, const SearchOutcome& outcome);

} // namespace vantorel
