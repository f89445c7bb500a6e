#pragma once

#include "designation/designation_facts.h"
#include "designation/designation_reading.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantorel::designation {

// A code as found in the text; `entries` is null for a code not understood.
struct FoundCode {
    std::string code;
    const std::vector<CodeFacts>* entries = nullptr;
    PartKind kind = PartKind::suffix; // prefix, series (a maker's own series code) or suffix
};

// Splits the text after a basic code into known codes of the type, skipping the separators
// - / . between them: the split with the fewest codes not understood, then the fewest codes, then
// the longest first code. A code not understood runs up to the next separator.
[[nodiscard]] std::vector<FoundCode> findCodes(const DesignationFacts& facts, const CodeIndex* index,
                                               std::string_view text);

[[nodiscard]] std::size_t unknownCount(const std::vector<FoundCode>& codes);

// Decides which style the codes are written in (the one style all of them fit, the current
// system's first), what each means, which options they stand for and whose style it is, and
// adds that to the reading. A code whose styles disagree on what it means is not understood.
void applyCodes(const DesignationFacts& facts, const std::vector<FoundCode>& codes, DesignationReading& reading);

} // namespace vantorel::designation
