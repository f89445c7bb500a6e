#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel {

// A length in ten-thousandths of a millimetre. Integers keep the edge of a tolerance exact: 20 - 19.97
// is exactly 0.03, as the clerk means it.
using LengthUnits = std::int32_t;
inline constexpr LengthUnits kUnitsPerMillimetre = 10000;
// The largest length read, 100 m: beyond any bearing, and far from the integer's limit.
inline constexpr LengthUnits kLargestLength = 100000 * kUnitsPerMillimetre;

// A length in millimetres as a person writes it: decimal digits with at most one decimal point or
// decimal comma ("19.97", "19,97", ".5", "20."), full-width forms read as ASCII ("１９．９７"), spaces
// around it ignored. Digits past the fourth decimal are rounded half up. Nothing for anything else:
// an empty text, signs, exponents, a second separator, other characters, or more than kLargestLength.
[[nodiscard]] std::optional<LengthUnits> parseMillimetres(std::string_view text);

// Millimetres as a double, for output.
[[nodiscard]] double toMillimetres(LengthUnits units);

} // namespace vantorel
