#pragma once

#include "catalogue/catalogue_row.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <string_view>

namespace vantorel {

// A value for a TSV field: tabs, line breaks and backslashes written \t, \n, \r, \\; other control
// characters (ESC, DEL, C1) and bytes that are not UTF-8 as \xHH, so nothing reaches a terminal raw.
[[nodiscard]] std::string tsvEscaped(std::string_view value);

// One TSV line: the leading field as it is, then the nine values escaped.
void writeTsvRow(std::ostream& out, std::string_view first, const CatalogueRow& row);

// A JSON text; texts that are not valid UTF-8 are written with U+FFFD rather than failing the output.
[[nodiscard]] std::string jsonText(const nlohmann::ordered_json& value);

} // namespace vantorel
