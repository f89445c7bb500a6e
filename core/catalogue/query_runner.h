#pragma once

#include "catalogue/catalogue_connection.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/result_set.h"

#include <memory>
#include <optional>

namespace vantorel {

// Runs the query on an open catalogue: rows in the order the catalogue gives them, with their exact
// count. Nothing when the catalogue cannot be read (the connection's last error says why).
[[nodiscard]] std::optional<ResultSet> runQuery(const std::shared_ptr<CatalogueConnection>& connection,
                                                const CatalogueQuery& query);

} // namespace vantorel
