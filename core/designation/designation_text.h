#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel::designation {

// The longest designation the decoder reads; anything longer is not one.
inline constexpr std::size_t kMaxDesignationLength = 64;

// A designation as the decoder compares it: NFKC (full-width forms such as ６２０４－２ＲＳ read
// as ASCII), ASCII upper case, spaces left out (makers write "NU 206 ECP"). Empty when the text is
// not valid UTF-8 or longer than kMaxDesignationLength; other characters are kept as they are,
// so they stay in the reading as codes not understood.
[[nodiscard]] std::optional<std::string> comparableDesignation(std::string_view text);

} // namespace vantorel::designation
