// decodeDesignation on arbitrary text.
//
// Properties: no crash; the input comes back as given; a text that is not recognised says nothing
// of a type, size, maker, forms or parts; a recognised one has a type, a bore and parts, each with a
// code and a meaning; its current form decodes to the same current form, and its old form to
// the same bearing unless that old text is itself a current designation (old 32206 is NU206,
// today's 32206 a tapered roller bearing); and decoding is repeatable.

#include "designation/designation_decoder.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using vantorel::designation::DecodedDesignation;
using vantorel::designation::decodeDesignation;
using vantorel::fuzz::shown;

void checkForm(const std::string& form, const DecodedDesignation& decoded)
{
    const DecodedDesignation again = decodeDesignation(form);
    FUZZ_CHECK(again.recognised, "form " + shown(form) + " of " + shown(decoded.input));
    FUZZ_CHECK(again.designation == decoded.designation || (form == decoded.old && again.designation == form),
               "form " + shown(form) + " of " + shown(decoded.input));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DecodedDesignation decoded = decodeDesignation(text);
    FUZZ_CHECK(decoded.input == text, shown(text));
    if (!decoded.recognised) {
        FUZZ_CHECK(!decoded.type && !decoded.inner && !decoded.outer && !decoded.thickness && !decoded.maker
                       && !decoded.designation && !decoded.old && decoded.parts.empty(),
                   shown(text));
        return 0;
    }
    FUZZ_CHECK(decoded.type && decoded.inner && *decoded.inner > 0 && !decoded.parts.empty(), shown(text));
    for (const auto& part : decoded.parts)
        FUZZ_CHECK(!part.code.empty() && !part.meaning.empty(), shown(text) + " part " + shown(part.code));
    for (const auto& unknown : decoded.unknown)
        FUZZ_CHECK(!unknown.empty(), shown(text));
    if (decoded.designation)
        checkForm(*decoded.designation, decoded);
    if (decoded.old)
        checkForm(*decoded.old, decoded);
    const DecodedDesignation twice = decodeDesignation(text);
    FUZZ_CHECK(twice.designation == decoded.designation && twice.old == decoded.old && twice.parts == decoded.parts
                   && twice.unknown == decoded.unknown,
               shown(text));
    return 0;
}
