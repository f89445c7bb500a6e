#pragma once

#include "catalogue/catalogue_row.h"
#include "catalogue/sqlite_db.h"

namespace vantorel {

// Inserts catalogue rows into table `bearing` of an open, writable database (a new file being built, or
// the in-memory copy of a Jet catalogue). The caller holds the transaction.
class RowInserter {
public:
    explicit RowInserter(sqlite3* db);

    [[nodiscard]] bool ok() const { return insert_.ok(); }
    [[nodiscard]] bool insert(const CatalogueRow& row);

private:
    Statement insert_;
};

} // namespace vantorel
