#include "catalogue/read_failure.h"

#include "catalogue/sqlite_db.h"

namespace vantorel {

CatalogueError readFailure(sqlite3* db, const std::string& file)
{
    const int code = db != nullptr ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        return {CatalogueErrorKind::Damaged, file, {}};
    return {CatalogueErrorKind::QueryFailed, file, code == SQLITE_OK ? std::string() : lastError(db)};
}

} // namespace vantorel
