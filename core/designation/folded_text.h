#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// Text as model numbers compare: Unicode NFKC (full-width forms read as ASCII), ASCII letters
// upper-cased, and every ASCII character of `dropped` left out.
struct FoldedText {
    std::string text;
    // False when the input is not valid UTF-8: then it is not normalised, only folded and stripped
    // byte by byte.
    bool validUtf8 = true;
};

[[nodiscard]] FoldedText foldedText(std::string_view text, std::string_view dropped);

} // namespace vantorel
