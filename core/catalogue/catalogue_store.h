#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_format.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/near_result.h"
#include "catalogue/result_set.h"
#include "catalogue/server/server_address.h"
#include "common/result.h"
#include "designation/size_table.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantorel {

// The catalogue's name in the application folder.
inline constexpr const char* kCatalogueFileName = "db1.lcz";

// What `info` reports about a catalogue.
struct CatalogueSummary {
    CatalogueFormat format;
    std::size_t rows;
    std::vector<std::string> indexes; // "name: definition"
};

// The catalogue file at one path, read only. The first query opens it (deriving the key costs tens of
// milliseconds); the connection is kept while the file stays the same, and a file replaced, copied
// over or changed between two queries is noticed and opened afresh.
// Or the catalogue on a PostgreSQL server (`[catalogue] url`), with the same searches and outcomes.
class CatalogueStore {
public:
    CatalogueStore(std::filesystem::path file, std::string password);
    explicit CatalogueStore(ServerAddress server);
    ~CatalogueStore();
    CatalogueStore(CatalogueStore&&) noexcept;
    CatalogueStore& operator=(CatalogueStore&&) noexcept;

    // Runs the query; rows in the order the catalogue gives them, with their exact count.
    [[nodiscard]] Result<ResultSet, CatalogueError> run(const CatalogueQuery& query);
    [[nodiscard]] Result<CatalogueSummary, CatalogueError> summary();
    // The rows within reach of the measured sizes, nearest first (size_table.h); the first call on an
    // opened file reads every row's sizes once.
    [[nodiscard]] Result<NearResult, CatalogueError> findNear(const MeasuredQuery& query);

    // The file; empty for a catalogue on a server.
    [[nodiscard]] const std::filesystem::path& file() const;
    // Where the catalogue is, as messages name it: the file, or the server's URL without its password.
    [[nodiscard]] std::string location() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vantorel
