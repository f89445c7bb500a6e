#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct sqlite3;

namespace vantorel {

// SQLite refuses LIKE patterns longer than this many bytes ("pattern too complex").
inline constexpr std::size_t kLikePatternLimit = 50000;

// What LIKE does, for patterns of any length: '%' matches any run of characters, '_' one character
// (a UTF-8 sequence), ASCII letters match either case, everything else only itself. No escapes.
// Without backtracking blow-ups: the time is at most the value's length times the pattern's, and a run
// of '%' costs as one.
[[nodiscard]] bool likeMatches(std::string_view value, std::string_view pattern);

// The pattern with every run of '%' written as one '%': it matches the same texts.
[[nodiscard]] std::string collapsedLikePattern(std::string_view pattern);

// The same as an SQL function vantorel_like(value, pattern) on the connection.
[[nodiscard]] bool registerLikeFunction(sqlite3* db);

} // namespace vantorel
