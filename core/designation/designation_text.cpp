#include "designation/designation_text.h"

#include "designation/nfkc_text.h"

namespace vantorel::designation {

std::optional<std::string> comparableDesignation(std::string_view text)
{
    if (text.size() > 4 * kMaxDesignationLength)
        return std::nullopt;
    const std::optional<std::string> normal = nfkcText(text);
    if (!normal)
        return std::nullopt;
    std::string out;
    for (const char c : *normal) {
        if (c == ' ' || c == '\t')
            continue;
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    if (out.size() > kMaxDesignationLength)
        return std::nullopt;
    return out;
}

} // namespace vantorel::designation
