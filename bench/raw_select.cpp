#include "bench/raw_select.h"

#include "catalogue/catalogue_cipher.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_row.h"

#include <memory>
#include <vector>

namespace vantorel::bench {

namespace {

// The key and cipher format are the store's, so a SQLCipher with other defaults reads the same file.
// The first read derives the key; the page cache is that of the store's connections
// (catalogue_opener.cpp), so that the two sides differ in how they read, not in how much they keep.
constexpr const char* kFirstReadAndCache = "SELECT count(*) FROM sqlite_master; PRAGMA cache_size = -32768";

// The queries searchCatalogue runs for these criteria, in the same order.
std::vector<CatalogueQuery> queriesOfSearch(const SearchCriteria& criteria)
{
    if (!hasAnyCriterion(criteria))
        return {fullListQuery()};
    return {buildQuery(criteria, MatchMode::Exact), buildQuery(criteria, MatchMode::Prefix)};
}

} // namespace

SqliteDb openRaw(const std::filesystem::path& file, const std::string& password)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK || !keyCatalogue(raw, password)
        || sqlite3_exec(raw, kFirstReadAndCache, nullptr, nullptr, nullptr) != SQLITE_OK)
        return nullptr;
    return db;
}

std::optional<RowsRead> readEveryRow(sqlite3* db, const SqlText& sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.sql.c_str(), static_cast<int>(sql.sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return std::nullopt;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    for (std::size_t i = 0; i < sql.values.size(); ++i)
        sqlite3_bind_text(raw, static_cast<int>(i) + 1, sql.values[i].data(), static_cast<int>(sql.values[i].size()),
                          SQLITE_STATIC);
    RowsRead read;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        ++read.rows;
        for (int column = 0; column < static_cast<int>(kColumnCount); ++column) {
            if (sqlite3_column_text(raw, column) != nullptr)
                read.bytes += static_cast<std::size_t>(sqlite3_column_bytes(raw, column));
        }
    }
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return read;
}

std::optional<RowsRead> readEverySearchRow(sqlite3* db, const SearchCriteria& criteria)
{
    RowsRead total;
    for (const auto& query : queriesOfSearch(criteria)) {
        const auto read = readEveryRow(db, selectSql(query, nineColumnList()));
        if (!read)
            return std::nullopt;
        total.rows += read->rows;
        total.bytes += read->bytes;
    }
    return total;
}

} // namespace vantorel::bench
