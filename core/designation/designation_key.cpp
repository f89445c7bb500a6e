#include "designation/designation_key.h"

#include "designation/folded_text.h"

namespace vantorel {

std::string designationKey(std::string_view text)
{
    return foldedText(text, " -/.").text;
}

} // namespace vantorel
