#pragma once

#include "catalogue/catalogue_csv.h"
#include "catalogue/server/server_address.h"
#include "common/result.h"

#include <functional>
#include <string>

namespace vantorel {

// Hands every row of a catalogue to the sink, in order; an error of the sink or of the reading stops it.
using RowFeed = std::function<Result<Done>(const RowSink& sink)>;
// Told what the push is doing ("loading", "indexing", "swapping") and, while loading, the rows sent so
// far of `total` (0 when not known).
using PushProgress = std::function<void(const std::string& stage, std::size_t done, std::size_t total)>;

// Loads the rows into a new table on the server with COPY, and their model numbers' designation keys into
// a new `bearing_key` (for tolerant searches), builds the indexes, and swaps both in for the current ones
// in one transaction with the load: a desk searching meanwhile sees the old catalogue or the
// new one, never part of one. The replaced catalogue stays as `bearing_previous` until the next push, so
// results a desk holds from it can still be scrolled; the grants on `bearing` carry over. Pushes run one
// at a time. Returns the number of rows loaded; on any failure nothing on the server changes.
[[nodiscard]] Result<std::size_t> pushCatalogue(const ServerAddress& address, const RowFeed& feed,
                                                std::size_t expectedRows, const PushProgress& progress = {});

} // namespace vantorel
