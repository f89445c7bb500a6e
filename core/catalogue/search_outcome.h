#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/result_set.h"
#include "catalogue/search_criteria.h"
#include "common/result.h"

#include <optional>
#include <string>

namespace vantorel {

class CatalogueStore;

// What one search found.
struct SearchOutcome {
    // The exact result; absent on the full-list path, when no criterion was given.
    std::optional<ResultSet> exact;
    // The fuzzy result, or the full list.
    ResultSet fuzzy;
    // "共搜索到N条记录", always with the fuzzy or full-list count.
    std::string status;
};

// "共搜索到" + count + "条记录", the count as plain decimal digits.
[[nodiscard]] std::string countText(std::size_t count);

// Runs one search: the full list when no criterion is given, else the exact and then the fuzzy query,
// the model number compared as `matching` says. A failure of the catalogue stops it and is returned;
// nothing is half-applied.
[[nodiscard]] Result<SearchOutcome, CatalogueError> searchCatalogue(const SearchCriteria& criteria,
                                                                    CatalogueStore& store,
                                                                    ModelMatching matching = ModelMatching::AsStored);

} // namespace vantorel
