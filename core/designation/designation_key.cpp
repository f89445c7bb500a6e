#include "designation/designation_key.h"

#include "designation/nfkc_text.h"

namespace vantorel {

std::string designationKey(std::string_view text)
{
    const auto normalised = nfkcText(text);
    const std::string_view source = normalised ? std::string_view(*normalised) : text;
    std::string key;
    key.reserve(source.size());
    for (const char c : source) {
        if (c == ' ' || c == '-' || c == '/' || c == '.')
            continue;
        key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

} // namespace vantorel
