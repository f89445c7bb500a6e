#pragma once

#include <string_view>

namespace vantorel {

// Our catalogues are keyed with exactly 13 printable ASCII characters (space to tilde).
inline constexpr std::size_t kCataloguePasswordLength = 13;

[[nodiscard]] bool isValidCataloguePassword(std::string_view password);

} // namespace vantorel
