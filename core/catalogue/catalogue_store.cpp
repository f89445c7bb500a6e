#include "catalogue/catalogue_store.h"

#include "catalogue/query_runner.h"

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
    auto result = runQuery(opened->connection, query);
    if (!result) {
        CatalogueError error{CatalogueErrorKind::QueryFailed, file_.string(), lastError(opened->connection->db())};
        opened_.reset(); // the next query opens the file afresh
        return error;
    }
    return std::move(*result);
}

Result<CatalogueSummary, CatalogueError> CatalogueStore::summary()
{
    auto opened = current();
    if (!opened)
        return opened.error();
    auto connection = opened->connection;
    const auto extent = connection->fullListExtent();
    Statement indexes(
        connection->db(),
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'bearing' ORDER BY name");
    if (!extent || !indexes.ok())
        return CatalogueError{CatalogueErrorKind::QueryFailed, file_.string(), lastError(connection->db())};
    CatalogueSummary summary{opened->format, extent->count, {}};
    while (indexes.step() == SQLITE_ROW)
        summary.indexes.push_back(std::string(indexes.text(0)) + ": " + std::string(indexes.text(1)));
    return summary;
}

} // namespace vantorel
