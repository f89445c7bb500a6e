#pragma once

#include "catalogue/catalogue_row.h"

struct sqlite3;

namespace vantorel {

// Table `bearing_key` holds every row's model numbers in designationKey form, one entry per model-number
// column (can_x 0, new_x 1, old_x 2) and row: what a tolerant search looks up. `build` writes it into
// our catalogues beside `bearing`, whose nine columns stay as they are. Files without it (older ones,
// Jet copies in memory) get a temporary one per column, made on the first tolerant search of that
// column; an unqualified `bearing_key` names the temporary table first, so the queries are the same.
inline constexpr const char* kDesignationKeyTable = "bearing_key";

// Model-number columns only.
[[nodiscard]] constexpr bool hasDesignationKey(Column column)
{
    return column == CanX || column == NewX || column == OldX;
}

// Registers the SQL function vantorel_key(text) = designationKey(text) on the connection.
[[nodiscard]] bool registerDesignationKeyFunction(sqlite3* db);

// Creates main.bearing_key and fills it for the three model-number columns, on a connection that may write
// and has vantorel_key registered. For `build`, after the rows are in.
[[nodiscard]] bool writeDesignationKeys(sqlite3* db);

// Makes sure bearing_key answers for the column: true at once when the file carries the table, else builds
// the column's entries in a temporary table of the connection. The file itself is never written: the
// temporary database lives in memory, and query_only is lifted only while it is filled.
[[nodiscard]] bool ensureDesignationKeys(sqlite3* db, Column column);

} // namespace vantorel
