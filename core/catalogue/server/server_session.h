#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/server/pg_handles.h"
#include "catalogue/server/server_connection.h"
#include "common/result.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantorel {

// One desk's connection to the catalogue server, shared by the catalogue and the results it gave. It
// connects on first use and again after the connection was lost (server restarted, network cut): a
// statement that failed because the connection is gone is sent once more on a fresh one. Every
// statement only reads, so sending it again is safe. Not thread-safe.
class ServerSession {
public:
    explicit ServerSession(ServerAddress address);

    // Runs the statement with text parameters; results in text, or binary when `binary`.
    [[nodiscard]] Result<PgResult, CatalogueError> query(const std::string& sql, const std::vector<std::string>& values,
                                                         bool binary = false);

    // The same for a statement run often with other values (the block reads): prepared once per
    // connection, so the server plans it once. Only for statements whose plan does not depend on the
    // values; a LIKE prefix does.
    [[nodiscard]] Result<PgResult, CatalogueError> queryPrepared(const std::string& sql,
                                                                 const std::vector<std::string>& values);

    [[nodiscard]] const std::string& shownUrl() const { return shownUrl_; }

private:
    [[nodiscard]] std::optional<CatalogueError> ensureConnected();
    [[nodiscard]] PgResult send(const std::string& sql, const std::vector<std::string>& values, bool binary,
                                bool prepared);
    [[nodiscard]] Result<PgResult, CatalogueError> run(const std::string& sql, const std::vector<std::string>& values,
                                                       bool binary, bool prepared);
    [[nodiscard]] CatalogueError failure(const PGresult* result) const;

    ServerAddress address_;
    std::string shownUrl_;
    PgConn conn_;
    std::map<std::string, std::string> prepared_; // statement text -> its name on this connection
};

} // namespace vantorel
