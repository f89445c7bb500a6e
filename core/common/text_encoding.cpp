#include "common/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace vantorel {

namespace {

struct IconvCloser {
    iconv_t handle;
    ~IconvCloser() { iconv_close(handle); }
};

} // namespace

Result<std::string> gb18030ToUtf8(std::string_view text)
{
    const iconv_t handle = iconv_open("UTF-8", "GB18030");
    if (handle == reinterpret_cast<iconv_t>(-1))
        return Error{"GB18030 text cannot be converted here (iconv has no GB18030)"};
    const IconvCloser closer{handle};
    std::string out;
    // A GB18030 character of two or four bytes never grows beyond four bytes of UTF-8; one byte stays one.
    out.resize(text.size() * 2 + 16);
    auto* in = const_cast<char*>(text.data()); // iconv's signature; it does not write the input
    std::size_t inLeft = text.size();
    char* outNext = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(handle, &in, &inLeft, &outNext, &outLeft) != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG) {
            const auto used = static_cast<std::size_t>(outNext - out.data());
            out.resize(out.size() * 2);
            outNext = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        const auto at = static_cast<std::size_t>(in - text.data());
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        return Error{"line " + std::to_string(line) + ": not GB18030 text"};
    }
    out.resize(static_cast<std::size_t>(outNext - out.data()));
    return out;
}

} // namespace vantorel
