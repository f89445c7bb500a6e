#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel::sample {

// Millimetre values are kept as the text the catalogue prints, never round-tripped
// through floating point, so "15.25" stays exactly "15.25".
// Returns the canonical form (no trailing fractional zeros, no lone point: "19.050" -> "19.05",
// "20.0" -> "20"), or nothing when the text is not a plain non-negative decimal.
std::optional<std::string> canonicalDecimal(std::string_view text);

// Numeric value of a canonical decimal, for range comparisons only. Locale-independent.
double decimalValue(std::string_view canonical);

} // namespace vantorel::sample
