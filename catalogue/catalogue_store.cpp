#include "catalogue/catalogue_store.h"

#include "catalogue/sql_text.h"

namespace vantorel {

CatalogueStore::CatalogueStore(std::filesystem::path file, std::string password)
    : file_(std::move(file)), password_(std::move(password))
{
}

Result<OpenedCatalogue, CatalogueError> CatalogueStore::current()
{
    auto identity = identityOf(file_);
    if (!identity) {
        opened_.reset();
        return identity.error();
    }
    if (opened_ && identity_ == identity.value())
        return *opened_;
    opened_.reset();
    auto opened = openCatalogue(file_, password_);
    if (!opened)
        return opened.error();
    identity_ = identity.value();
    opened_ = opened.value();
    return opened;
}

Result<ResultSet, CatalogueError> CatalogueStore::run(const CatalogueQuery& query)
{
    auto opened = current();
    if (!opened)
        return opened.error();
    auto connection = opened->connection;
    const auto queryFailed = [&] {
        CatalogueError error{CatalogueErrorKind::QueryFailed, file_.string(), lastError(connection->db())};
        opened_.reset();  // the next query opens the file afresh
        return error;
    };

    if (query.conditions.empty()) {
        const auto extent = connection->fullListExtent();
        if (!extent)
            return queryFailed();
        if (extent->dense)
            return ResultSet(connection, extent->firstRowid, extent->count);
    }

    // Only rowids are collected: the indexes answer them without reading the rows' text.
    const auto sql = query.conditions.empty() ? SqlText{"SELECT rowid FROM bearing ORDER BY rowid", {}}
                                              : selectSql(query, "rowid");
    Statement statement(connection->db(), sql.sql);
    if (!statement.ok())
        return queryFailed();
    for (std::size_t i = 0; i < sql.values.size(); ++i)
        statement.bindText(static_cast<int>(i) + 1, sql.values[i]);
    std::vector<std::int64_t> rowids;
    int rc = SQLITE_ROW;
    while ((rc = statement.step()) == SQLITE_ROW)
        rowids.push_back(statement.int64(0));
    if (rc != SQLITE_DONE)
        return queryFailed();
    return ResultSet(connection, std::move(rowids));
}

Result<CatalogueSummary, CatalogueError> CatalogueStore::summary()
{
    auto opened = current();
    if (!opened)
        return opened.error();
    auto connection = opened->connection;
    const auto extent = connection->fullListExtent();
    Statement indexes(connection->db(), "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'bearing' ORDER BY name");
    if (!extent || !indexes.ok())
        return CatalogueError{CatalogueErrorKind::QueryFailed, file_.string(), lastError(connection->db())};
    CatalogueSummary summary{opened->format, extent->count, {}};
    while (indexes.step() == SQLITE_ROW)
        summary.indexes.push_back(std::string(indexes.text(0)) + ": " + std::string(indexes.text(1)));
    return summary;
}

}  // namespace vantorel
