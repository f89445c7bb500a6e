#include "catalogue/catalogue_connection.h"

#include "catalogue/designation_keys.h"
#include "catalogue/like_match.h"
#include "catalogue/sql_text.h"

namespace vantorel {

namespace {

void appendRow(const Statement& statement, std::vector<CatalogueRow>& out)
{
    auto& row = out.emplace_back();
    for (std::size_t column = 0; column < kColumnCount; ++column)
        row[column] = statement.text(static_cast<int>(column));
}

std::optional<std::int64_t> singleInteger(sqlite3* db, const char* sql)
{
    Statement statement(db, sql);
    if (!statement.ok() || statement.step() != SQLITE_ROW)
        return std::nullopt;
    return statement.int64(0);
}

} // namespace

CatalogueConnection::CatalogueConnection(SqliteDb db)
    : db_(std::move(db)),
      // Without them a search with a very long model number, or the first tolerant one of a file without
      // designation keys, could not run: a connection without them is not ready.
      functionsRegistered_(registerLikeFunction(db_.get()) && registerDesignationKeyFunction(db_.get())),
      byRange_(db_.get(), "SELECT " + nineColumnList() + " FROM bearing WHERE rowid BETWEEN ?1 AND ?2"),
      byRowid_(db_.get(), "SELECT " + nineColumnList() + " FROM bearing WHERE rowid = ?1")
{
}

bool CatalogueConnection::fetchRange(std::int64_t first, std::int64_t last, std::vector<CatalogueRow>& out)
{
    if (!byRange_.ok())
        return false;
    byRange_.reset();
    byRange_.bindInt64(1, first);
    byRange_.bindInt64(2, last);
    int rc = SQLITE_ROW;
    while ((rc = byRange_.step()) == SQLITE_ROW)
        appendRow(byRange_, out);
    byRange_.reset();
    return rc == SQLITE_DONE;
}

bool CatalogueConnection::fetchRow(std::int64_t rowid, std::vector<CatalogueRow>& out)
{
    if (!byRowid_.ok())
        return false;
    byRowid_.reset();
    byRowid_.bindInt64(1, rowid);
    const int rc = byRowid_.step();
    if (rc == SQLITE_ROW)
        appendRow(byRowid_, out);
    byRowid_.reset();
    // An index gave the rowid: a table without that row is as damaged as one that cannot be read.
    return rc == SQLITE_ROW;
}

std::optional<FullListExtent> CatalogueConnection::fullListExtent()
{
    if (fullList_)
        return fullList_;
    // count(*) walks the smallest index only; min and max are single lookups.
    const auto count = singleInteger(db(), "SELECT count(*) FROM bearing");
    const auto first = singleInteger(db(), "SELECT min(rowid) FROM bearing");
    const auto last = singleInteger(db(), "SELECT max(rowid) FROM bearing");
    if (!count || !first || !last)
        return std::nullopt;
    FullListExtent extent{static_cast<std::size_t>(*count), *first, *count == 0 || *last - *first + 1 == *count};
    fullList_ = extent;
    return extent;
}

std::shared_ptr<const SizeTable> CatalogueConnection::sizeTable()
{
    if (sizes_)
        return sizes_;
    Statement all(db(), "SELECT rowid, nei_jin, wai_jin, houdu, pingpai, leixing FROM bearing ORDER BY rowid");
    if (!all.ok())
        return nullptr;
    auto sizes = std::make_shared<SizeTable>();
    int rc = SQLITE_ROW;
    while ((rc = all.step()) == SQLITE_ROW)
        sizes->add(all.int64(0), all.text(1), all.text(2), all.text(3), all.text(4), all.text(5));
    if (rc != SQLITE_DONE)
        return nullptr;
    sizes_ = std::move(sizes);
    return sizes_;
}

} // namespace vantorel
