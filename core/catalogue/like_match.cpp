#include "catalogue/like_match.h"

#include <sqlcipher/sqlite3.h>

namespace vantorel {

namespace {

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of the UTF-8 sequence starting at text[at]; a stray byte counts as one character.
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    std::size_t taken = 1;
    while (taken < length && at + taken < text.size() && (static_cast<unsigned char>(text[at + taken]) & 0xc0) == 0x80)
        ++taken;
    return taken;
}

void likeFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    const auto text = [](sqlite3_value* value) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return std::string_view(data != nullptr ? data : "", static_cast<std::size_t>(sqlite3_value_bytes(value)));
    };
    sqlite3_result_int(context, likeMatches(text(args[0]), text(args[1])) ? 1 : 0);
}

} // namespace

bool likeMatches(std::string_view value, std::string_view pattern)
{
    // Greedy matching with one backtrack point, the last '%': never recursive, each backtrack moves the
    // value's start on by one character.
    std::size_t v = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starV = 0;
    while (v < value.size()) {
        if (p < pattern.size() && pattern[p] == '%') {
            while (p < pattern.size() && pattern[p] == '%')
                ++p;
            starP = p;
            starV = v;
        } else if (p < pattern.size() && pattern[p] == '_') {
            v += characterLength(value, v);
            ++p;
        } else if (p < pattern.size() && foldAscii(pattern[p]) == foldAscii(value[v])) {
            ++v;
            ++p;
        } else if (starP != std::string_view::npos) {
            starV += characterLength(value, starV);
            v = starV;
            p = starP;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '%')
        ++p;
    return p == pattern.size();
}

std::string collapsedLikePattern(std::string_view pattern)
{
    std::string collapsed;
    collapsed.reserve(pattern.size());
    for (const char c : pattern)
        if (c != '%' || collapsed.empty() || collapsed.back() != '%')
            collapsed += c;
    return collapsed;
}

bool registerLikeFunction(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "vantorel_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction,
                                      nullptr, nullptr, nullptr)
           == SQLITE_OK;
}

} // namespace vantorel
