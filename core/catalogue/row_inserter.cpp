#include "catalogue/row_inserter.h"

#include "catalogue/catalogue_schema.h"

namespace vantorel {

RowInserter::RowInserter(sqlite3* db) : insert_(db, kInsertBearingRow) {}

bool RowInserter::insert(const CatalogueRow& row)
{
    insert_.reset();
    for (std::size_t column = 0; column < kColumnCount; ++column)
        insert_.bindText(static_cast<int>(column) + 1, row[column]);
    const bool done = insert_.step() == SQLITE_DONE;
    insert_.reset();
    return done;
}

} // namespace vantorel
