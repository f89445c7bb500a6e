#pragma once

#include "catalogue/catalogue_row.h"
#include "catalogue/server/server_address.h"

#include <string>
#include <vector>

namespace vantorel::test {

class PgTestServer;

// Pushes the rows to the server's test database as its catalogue; aborts the test program on failure.
void pushRows(const PgTestServer& server, const std::vector<CatalogueRow>& rows);

// The address of the server's test database, with the password given the way a desk configures it.
[[nodiscard]] ServerAddress serverAddress(const PgTestServer& server);

// Skips the current test, saying so, where PostgreSQL is not installed. Use as the first statement.
#define VANTOREL_SKIP_WITHOUT_POSTGRESQL()                                                                             \
    do {                                                                                                               \
        if (!::vantorel::test::PgTestServer::binaries())                                                               \
            GTEST_SKIP() << "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb)";                       \
    } while (false)

} // namespace vantorel::test
