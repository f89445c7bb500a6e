#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// The form in which two model numbers compare when typed loosely: Unicode NFKC (full-width letters,
// digits and punctuation read as their ASCII forms), ASCII letters upper-cased, and the ASCII space,
// '-', '/' and '.' left out. "６２０４－２ＲＳ", "6204 2rs" and "62042RS" all give "62042RS".
// Text that is not valid UTF-8 is taken byte by byte, only folded and stripped as above.
[[nodiscard]] std::string designationKey(std::string_view text);

} // namespace vantorel
