#include "designation/folded_text.h"

#include "designation/nfkc_text.h"

namespace vantorel {

FoldedText foldedText(std::string_view text, std::string_view dropped)
{
    const auto normalised = nfkcText(text);
    const std::string_view source = normalised ? std::string_view(*normalised) : text;
    FoldedText folded{.text = {}, .validUtf8 = normalised.has_value()};
    folded.text.reserve(source.size());
    for (const char c : source) {
        if (dropped.find(c) != std::string_view::npos)
            continue;
        folded.text += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return folded;
}

} // namespace vantorel
