#pragma once

#include "designation/designation_facts.h"
#include "designation/designation_reading.h"

#include <optional>
#include <string_view>

namespace vantorel::designation {

// Reads a designation in the current Chinese system or a maker's style of it: an optional
// maker's prefix, the basic code (a series of series.tsv and a bore code of its dimension
// plan or the bore-code rule), then suffix codes. Of all the ways the text can be read, the
// one with the fewest codes not understood wins, then one the dimension plan has a row for,
// then the longest basic code. `text` is comparable (see comparableDesignation).
[[nodiscard]] std::optional<DesignationReading> readCurrentSystem(const DesignationFacts& facts, std::string_view text);

} // namespace vantorel::designation
