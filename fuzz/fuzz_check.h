#pragma once

// What every fuzz target uses to state a property: a violated one is reported and ends the run with a
// crash, so that libFuzzer keeps the input that showed it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vantorel::fuzz {

[[noreturn]] inline void violated(const char* what, const char* file, int line, const std::string& detail)
{
    std::fprintf(stderr, "\n*** property violated at %s:%d: %s\n", file, line, what);
    if (!detail.empty())
        std::fprintf(stderr, "*** %s\n", detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// True when an error message begins "line N: " with N a line of the input (1 to `lines`).
inline bool namesALine(const std::string& message, std::size_t lines)
{
    if (!message.starts_with("line "))
        return false;
    std::size_t at = 5;
    std::size_t number = 0;
    while (at < message.size() && message[at] >= '0' && message[at] <= '9' && number <= lines)
        number = number * 10 + static_cast<std::size_t>(message[at++] - '0');
    return at > 5 && number >= 1 && number <= lines && message.compare(at, 2, ": ") == 0;
}

// The bytes of a text, printable ASCII as it is and every other byte as \xNN, for a report.
inline std::string shown(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

} // namespace vantorel::fuzz

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::vantorel::fuzz::violated(#condition, __FILE__, __LINE__, (detail));                                      \
    } while (false)
