#include "designation/designation_text.h"

#include "designation/folded_text.h"

#include <utility>

namespace vantorel::designation {

std::optional<std::string> comparableDesignation(std::string_view text)
{
    if (text.size() > 4 * kMaxDesignationLength)
        return std::nullopt;
    auto folded = foldedText(text, " \t");
    if (!folded.validUtf8 || folded.text.size() > kMaxDesignationLength)
        return std::nullopt;
    return std::move(folded.text);
}

} // namespace vantorel::designation
