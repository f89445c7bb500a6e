#pragma once

#include "designation/designation_facts.h"
#include "designation/designation_reading.h"

#include <optional>
#include <string_view>

namespace vantorel::designation {

// Reads an old Chinese designation (GB 272-88 and earlier): up to seven digits read from the
// right (bore code 2, diameter series 1, type 1, construction 2, width series 1; leading zeros
// left out), then the series' old suffix letters. Only the series of old_number_series.tsv
// and the construction digits of old_number_features.tsv are read; a text that fits none, or
// more than one, is not an old designation. `text` is comparable (see comparableDesignation).
[[nodiscard]] std::optional<DesignationReading> readOldSystem(const DesignationFacts& facts, std::string_view text);

} // namespace vantorel::designation
