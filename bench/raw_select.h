#pragma once

#include "catalogue/search_criteria.h"
#include "catalogue/sql_text.h"
#include "catalogue/sqlite_db.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vantorel::bench {

// The floor's own connection: opened read-only with the plain C API, keyed, its first page read (so the
// key is derived), with the page cache the store's connections have; nothing else set. Null when the file
// does not open with this key.
[[nodiscard]] SqliteDb openRaw(const std::filesystem::path& file, const std::string& password);

struct RowsRead {
    std::size_t rows = 0;
    std::size_t bytes = 0; // returned so that the reading cannot be optimised away
};

// The floor of a query: its nine-column SQL prepared, bound and stepped through every row with the
// plain C API, the text of all nine columns taken from each. Nothing when the statement fails.
[[nodiscard]] std::optional<RowsRead> readEveryRow(sqlite3* db, const SqlText& sql);

// The floor of a search: every query the search runs (the exact and the fuzzy one, or the full list),
// each read as above.
[[nodiscard]] std::optional<RowsRead> readEverySearchRow(sqlite3* db, const SearchCriteria& criteria);

} // namespace vantorel::bench
