#include "catalogue/catalogue_store.h"

#include "catalogue/catalogue_opener.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/file_identity.h"
#include "catalogue/query_runner.h"
#include "catalogue/read_failure.h"
#include "catalogue/server/server_catalogue.h"

#include <optional>

namespace vantorel {

struct CatalogueStore::Impl {
    std::filesystem::path file;
    std::string password;
    std::optional<FileIdentity> identity;
    std::optional<OpenedCatalogue> opened;
    std::optional<ServerCatalogue> server; // instead of the file

    // The open catalogue, opened afresh when the file is not the one opened last.
    Result<OpenedCatalogue, CatalogueError> current()
    {
        auto now = identityOf(file);
        if (!now) {
            opened.reset();
            return now.error();
        }
        if (opened && identity == now.value())
            return *opened;
        opened.reset();
        auto fresh = openCatalogue(file, password);
        if (!fresh)
            return fresh.error();
        identity = now.value();
        opened = fresh.value();
        return fresh;
    }
};

CatalogueStore::CatalogueStore(std::filesystem::path file, std::string password)
    : impl_(
        std::make_unique<Impl>(Impl{std::move(file), std::move(password), std::nullopt, std::nullopt, std::nullopt}))
{
}

CatalogueStore::CatalogueStore(ServerAddress server) : impl_(std::make_unique<Impl>())
{
    impl_->server.emplace(std::move(server));
}

CatalogueStore::~CatalogueStore() = default;
CatalogueStore::CatalogueStore(CatalogueStore&&) noexcept = default;
CatalogueStore& CatalogueStore::operator=(CatalogueStore&&) noexcept = default;

const std::filesystem::path& CatalogueStore::file() const
{
    return impl_->file;
}

std::string CatalogueStore::location() const
{
    return impl_->server ? impl_->server->shownUrl() : impl_->file.string();
}

Result<ResultSet, CatalogueError> CatalogueStore::run(const CatalogueQuery& query)
{
    if (impl_->server)
        return impl_->server->run(query);
    auto opened = impl_->current();
    if (!opened)
        return opened.error();
    auto result = runQuery(opened->connection, query);
    if (!result) {
        auto error = readFailure(opened->connection->db(), impl_->file.string());
        impl_->opened.reset(); // the next query opens the file afresh
        return error;
    }
    return std::move(*result);
}

Result<NearResult, CatalogueError> CatalogueStore::findNear(const MeasuredQuery& query)
{
    if (impl_->server)
        return impl_->server->findNear(query);
    auto opened = impl_->current();
    if (!opened)
        return opened.error();
    const auto sizes = opened->connection->sizeTable();
    if (!sizes) {
        auto error = readFailure(opened->connection->db(), impl_->file.string());
        impl_->opened.reset();
        return error;
    }
    auto result = nearResult(sizes->find(query), [&](std::vector<std::int64_t> rowids) {
        return ResultSet(std::make_shared<CatalogueRows>(opened->connection, std::move(rowids)));
    });
    // At most the query's limit of rows: all are read now, so a damaged page fails the search rather
    // than giving blank rows with their distances.
    if (!everyRowReadable(result.rows))
        return CatalogueError{CatalogueErrorKind::Damaged, impl_->file.string(), {}};
    return result;
}

Result<CatalogueSummary, CatalogueError> CatalogueStore::summary()
{
    if (impl_->server) {
        auto summary = impl_->server->summary();
        if (!summary)
            return summary.error();
        return CatalogueSummary{CatalogueFormat::Server, summary->rows, std::move(summary->indexes)};
    }
    auto opened = impl_->current();
    if (!opened)
        return opened.error();
    auto connection = opened->connection;
    const auto extent = connection->fullListExtent();
    Statement indexes(
        connection->db(),
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'bearing' ORDER BY name");
    if (!extent || !indexes.ok())
        return readFailure(connection->db(), impl_->file.string());
    CatalogueSummary summary{opened->format, extent->count, {}};
    while (indexes.step() == SQLITE_ROW)
        summary.indexes.push_back(std::string(indexes.text(0)) + ": " + std::string(indexes.text(1)));
    return summary;
}

} // namespace vantorel
