#pragma once

#include "catalogue/result_set.h"
#include "catalogue/search_outcome.h"

#include <cstddef>

namespace vantorel::bench {

// The rows a result grid shows before any scrolling.
inline constexpr std::size_t kScreenRows = 40;

// What a grid reads to show a result: its count and every cell of the first screen of rows. Returns
// the bytes read, so that the reading cannot be optimised away.
[[nodiscard]] std::size_t readFirstScreen(const ResultSet& rows);

// The same for both grids of one search.
[[nodiscard]] std::size_t readFirstScreens(const SearchOutcome& outcome);

} // namespace vantorel::bench
