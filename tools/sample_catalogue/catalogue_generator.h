#pragma once

#include "catalogue/catalogue_row.h"
#include "catalogue_plan.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace vantorel::sample {

// The row is the generator's own buffer: valid only during the call.
using RowSink = std::function<void(const CatalogueRow&)>;

// Gives the sink the catalogue's rows in a fixed order: every natural row (no extension
// option) first, then the rows with one extension option, then two, and so on, each
// pass in offer order. Without a limit only the natural rows are given; with one, rows
// stop at the limit. Returns how many rows were given.
std::size_t generateCatalogue(const std::vector<Offer>& offers, std::optional<std::size_t> limit, const RowSink& sink);

// How many rows the offers can give at most, extensions included: the largest limit
// generateCatalogue can fill.
std::size_t countCatalogueRows(const std::vector<Offer>& offers);

} // namespace vantorel::sample
