#pragma once

#include <optional>
#include <string_view>

namespace vantorel {

// The value of a dimension text that a spreadsheet can hold as a number and show as the same text:
// plain decimal digits, at most one point with digits on both sides, no sign, no leading zero before
// other digits, no trailing zero after the point, at most 15 significant digits. Anything else
// ("020", "47.50", "1E4", "20 ", "") is absent and stays text.
[[nodiscard]] std::optional<double> dimensionNumber(std::string_view text);

} // namespace vantorel
