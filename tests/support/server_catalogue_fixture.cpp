#include "tests/support/server_catalogue_fixture.h"

#include "catalogue/server/catalogue_push.h"
#include "tests/support/pg_test_server.h"

#include <cstdlib>
#include <iostream>

namespace vantorel::test {

ServerAddress serverAddress(const PgTestServer& server)
{
    return {server.url(), PgTestServer::kPassword};
}

void pushRows(const PgTestServer& server, const std::vector<CatalogueRow>& rows)
{
    const auto pushed = pushCatalogue(
        serverAddress(server),
        [&](const RowSink& sink) -> Result<Done> {
            for (const auto& row : rows)
                if (auto taken = sink(row); !taken)
                    return taken;
            return Done{};
        },
        rows.size());
    if (!pushed) {
        std::cerr << "test set-up failed: " << pushed.error().message << '\n';
        std::abort();
    }
}

} // namespace vantorel::test
