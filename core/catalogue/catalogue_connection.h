#pragma once

#include "catalogue/catalogue_row.h"
#include "catalogue/sqlite_db.h"
#include "designation/size_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vantorel {

// Where the full list lies: rowids first..first+count-1 when the table has no gaps, else listed.
struct FullListExtent {
    std::size_t count = 0;
    std::int64_t firstRowid = 0;
    bool dense = true;
};

// One open, read-only catalogue (a SQLCipher file, or a Jet file copied into memory). Result sets share
// it, so it outlives a reopen of the file. Not thread-safe: the window uses it from one thread.
class CatalogueConnection {
public:
    explicit CatalogueConnection(SqliteDb db);
    CatalogueConnection(const CatalogueConnection&) = delete;
    CatalogueConnection& operator=(const CatalogueConnection&) = delete;

    [[nodiscard]] sqlite3* db() const { return db_.get(); }
    // False when the connection's SQL functions or statements could not be set up (out of memory).
    [[nodiscard]] bool ready() const { return functionsRegistered_ && byRange_.ok() && byRowid_.ok(); }

    // Appends the rows with rowids in [first, last] in rowid order; false if the read failed.
    [[nodiscard]] bool fetchRange(std::int64_t first, std::int64_t last, std::vector<CatalogueRow>& out);
    // Appends the row with this rowid; false if it could not be read or is not there.
    [[nodiscard]] bool fetchRow(std::int64_t rowid, std::vector<CatalogueRow>& out);

    // The full list's extent, computed once: the file does not change while this connection is used.
    [[nodiscard]] std::optional<FullListExtent> fullListExtent();
    // Every row's sizes as numbers, read once on first use; nothing if the read failed.
    [[nodiscard]] std::shared_ptr<const SizeTable> sizeTable();

private:
    SqliteDb db_; // declared first: the statements below are finalised before it closes
    bool functionsRegistered_;
    Statement byRange_;
    Statement byRowid_;
    std::optional<FullListExtent> fullList_;
    std::shared_ptr<const SizeTable> sizes_;
};

} // namespace vantorel
