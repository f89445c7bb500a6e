#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// The text in Unicode normalisation form NFKC (full-width forms become ASCII, compatibility characters
// their plain ones); nothing when it is not valid UTF-8. ASCII text comes back as it is, cheaply.
[[nodiscard]] std::optional<std::string> nfkcText(std::string_view text);

} // namespace vantorel
