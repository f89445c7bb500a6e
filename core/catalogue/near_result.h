#pragma once

#include "catalogue/result_set.h"
#include "designation/size_table.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vantorel {

// The rows of a search by measured size: at most the query's limit, nearest first, each with its distance;
// `count` is every row within the tolerance.
struct NearResult {
    std::size_t count = 0;
    ResultSet rows;
    std::vector<LengthUnits> distances; // one per row of `rows`
};

// The result for what the size table found; `rowsOf(ids)` gives the ResultSet of those rows in that order.
template <typename RowsOf> [[nodiscard]] NearResult nearResult(const NearFound& found, RowsOf rowsOf)
{
    NearResult result;
    result.count = found.count;
    std::vector<std::int64_t> ids;
    for (const auto& match : found.nearest) {
        ids.push_back(match.rowid);
        result.distances.push_back(match.distance);
    }
    result.rows = rowsOf(std::move(ids));
    return result;
}

} // namespace vantorel
