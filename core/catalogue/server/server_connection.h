#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/server/pg_handles.h"
#include "catalogue/server/server_address.h"
#include "common/result.h"

#include <string>

namespace vantorel {

// Desks only read: their sessions run with default_transaction_read_only. The loader writes.
enum class ServerRole { Desk, Loader };

// Seconds a connection attempt may take where the URI sets no connect_timeout.
inline constexpr int kDefaultConnectTimeout = 5;

// Opens a connection, or says why not: a URL of the wrong form, a server that does not answer, a login
// refused, a missing database. The error names the URL without its password.
[[nodiscard]] Result<PgConn, CatalogueError> connectToServer(const ServerAddress& address, ServerRole role);

} // namespace vantorel
