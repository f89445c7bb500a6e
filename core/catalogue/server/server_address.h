#pragma once

#include <string>

namespace vantorel {

// Where a catalogue server is and how to log in: a libpq URI (every libpq parameter, sslmode included,
// passes through), and the [catalogue] password, used only when neither the URI nor ~/.pgpass (or
// PGPASSFILE) gives one and the server asks for it.
struct ServerAddress {
    std::string url;
    std::string password;
};

} // namespace vantorel
