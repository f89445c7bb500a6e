#include "designation/folded_text.h"

#include "designation/nfkc_text.h"

#include <array>

namespace vantorel {

FoldedText foldedText(std::string_view text, std::string_view dropped)
{
    const auto normalised = nfkcText(text);
    const std::string_view source = normalised ? std::string_view(*normalised) : text;
    // A table rather than a search of `dropped` per character: keys are made for every catalogue row.
    std::array<bool, 256> drop{};
    for (const char c : dropped)
        drop[static_cast<unsigned char>(c)] = true;
    FoldedText folded{.text = {}, .validUtf8 = normalised.has_value()};
    folded.text.reserve(source.size());
    for (const char c : source) {
        if (drop[static_cast<unsigned char>(c)])
            continue;
        folded.text += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return folded;
}

} // namespace vantorel
