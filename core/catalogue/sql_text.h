#pragma once

#include "catalogue/catalogue_query.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// A statement and the values for its parameters ?1, ?2, ... in order. Values never enter the text.
struct SqlText {
    std::string sql;
    std::vector<std::string> values;
};

// "can_x, new_x, ..., leixing": the nine columns in catalogue order.
[[nodiscard]] std::string nineColumnList();

// SELECT <selectList> FROM bearing, filtered by the query's conditions joined with AND. Equality
// compares with NOCASE and begins-with uses LIKE, so both fold the ASCII letters only. A pattern too long
// for LIKE uses vantorel_like (like_match.h), which the catalogue connections provide. Key conditions
// look up table bearing_key (designation_keys.h), which must answer for their columns.
[[nodiscard]] SqlText selectSql(const CatalogueQuery& query, std::string_view selectList);

// The rowids the query selects: selectSql(query, "rowid"), except that a lone key condition reads
// bearing_key only, in key order.
[[nodiscard]] SqlText rowidSql(const CatalogueQuery& query);

} // namespace vantorel
