#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/near_result.h"
#include "catalogue/result_set.h"
#include "catalogue/server/server_address.h"
#include "common/result.h"

#include <memory>
#include <string>
#include <vector>

namespace vantorel {

class ServerSession;

// What `info` reports about the catalogue on a server.
struct ServerSummary {
    std::size_t rows = 0;
    std::vector<std::string> indexes; // "name: definition"
};

// The catalogue in table `bearing` of a PostgreSQL database, read only. Each query gives its exact
// count and the rows' ids in load order; the rows themselves are read a block at a time when shown.
// The connection is opened on the first query and opened again whenever it was lost.
class ServerCatalogue {
public:
    explicit ServerCatalogue(ServerAddress address);
    ~ServerCatalogue();
    ServerCatalogue(ServerCatalogue&&) noexcept;
    ServerCatalogue& operator=(ServerCatalogue&&) noexcept;

    [[nodiscard]] Result<ResultSet, CatalogueError> run(const CatalogueQuery& query);
    [[nodiscard]] Result<ServerSummary, CatalogueError> summary();
    // The search by measured size, as on a file: every row's sizes are read once per catalogue pushed
    // and kept; a push since the last search reads them again.
    [[nodiscard]] Result<NearResult, CatalogueError> findNear(const MeasuredQuery& query);

    // The URL as messages show it, without the password.
    [[nodiscard]] const std::string& shownUrl() const;

private:
    // The error of a failed tolerant search, told plainly when the catalogue has no keys to compare.
    [[nodiscard]] CatalogueError keysMissing(const CatalogueQuery& query, CatalogueError error);

    std::shared_ptr<ServerSession> session_;
    std::shared_ptr<const SizeTable> sizes_;
    std::int64_t sizesOid_ = 0; // the table the sizes were read from
};

} // namespace vantorel
