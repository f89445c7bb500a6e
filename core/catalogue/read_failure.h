#pragma once

#include "catalogue/catalogue_error.h"

#include <string>

struct sqlite3;

namespace vantorel {

// Why a statement on an open catalogue failed: a damaged file (SQLite's "malformed", or a page that does
// not decrypt) is said plainly as Damaged, without SQLite's words; anything else is QueryFailed with
// SQLite's message, unless it has none ("not an error").
[[nodiscard]] CatalogueError readFailure(sqlite3* db, const std::string& file);

} // namespace vantorel
