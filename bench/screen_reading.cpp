#include "bench/screen_reading.h"

#include <algorithm>

namespace vantorel::bench {

std::size_t readFirstScreen(const ResultSet& rows)
{
    std::size_t bytes = 0;
    const std::size_t shown = std::min(rows.count(), kScreenRows);
    for (std::size_t row = 0; row < shown; ++row)
        for (std::size_t column = 0; column < kColumnCount; ++column)
            bytes += rows.cell(row, static_cast<Column>(column)).size();
    return bytes;
}

std::size_t readFirstScreens(const SearchOutcome& outcome)
{
    return (outcome.exact ? readFirstScreen(*outcome.exact) : 0) + readFirstScreen(outcome.fuzzy);
}

} // namespace vantorel::bench
