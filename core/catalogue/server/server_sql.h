#pragma once

#include "catalogue/catalogue_query.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// A statement for the catalogue server and the values of its parameters $1, $2, ... in order.
struct ServerSql {
    std::string sql;
    std::vector<std::string> values;
};

// The server's table `bearing`: the nine text columns and `id`, the order the rows were loaded in, which
// is also the order every result gives them.
[[nodiscard]] std::string createServerTableSql(std::string_view table);

// The names of the indexes below after the table's name and "_", and of the primary key's.
[[nodiscard]] std::vector<std::string> serverIndexSuffixes();

// The indexes the searches use, on the ASCII-folded values: lower() under the "C" collation folds A-Z
// only, as the file's NOCASE does, and text_pattern_ops lets LIKE with a fixed prefix use them.
[[nodiscard]] std::vector<std::string> createServerIndexSql(std::string_view table);

// The server's table `bearing_key`: every row's model numbers in designationKey form, one entry per
// model-number column (col as in the file's bearing_key) and row (id). "C" collation, so keys compare
// byte by byte and a LIKE prefix can use the primary key (col, key, id), which is made after the load.
[[nodiscard]] std::string createServerKeyTableSql(std::string_view table);
[[nodiscard]] std::string createServerKeyIndexSql(std::string_view table);

// The WHERE clause of the query (empty for no condition) and its values. Equality and LIKE compare the
// ASCII-folded texts; LIKE has no escape character, so '%' and '_' are wildcards and '\' is itself, as in
// the file. Key conditions look up bearing_key, a prefix literally.
[[nodiscard]] ServerSql serverWhereClause(const CatalogueQuery& query);

// The statement that finds a query's rows: the table's oid and the rows' ids, ascending, as one
// bigint[] (NULL when none); one statement, so both come from the same catalogue.
[[nodiscard]] ServerSql serverIdsSql(const CatalogueQuery& query);
// The full list's extent: the table's oid, the row count, the first and the last id.
[[nodiscard]] std::string serverExtentSql();
// The nine columns and the id of the rows of `table` with ids $2 to $3 (a range) or in $2 (a bigint[]),
// in id order, if the table's oid is still $1. `table` is the server's own quoting of a name.
[[nodiscard]] std::string serverRowsSql(std::string_view table, bool range);

// True when no stored row can match, whatever the catalogue holds: a value that is not UTF-8 (the server
// holds UTF-8 only, and compares such a value with nothing) or holds a NUL (no text on the server does).
[[nodiscard]] bool matchesNoStoredRow(const CatalogueQuery& query);

} // namespace vantorel
