#pragma once

#include <string>

struct sqlite3;

namespace vantorel {

// Keys a new connection to a catalogue file and fixes its cipher format: 1024-byte pages, 64,000
// PBKDF2-HMAC-SHA1 iterations, AES-256-CBC with an HMAC-SHA1 on each page. These are what SQLCipher 3
// uses by default and what every catalogue has had; setting them on each connection keeps a SQLCipher
// with other defaults (4 has 4096-byte pages, SHA512 and 256,000 iterations) reading and writing the
// same files. Call before the connection's first read; false if the key is refused.
[[nodiscard]] bool keyCatalogue(sqlite3* db, const std::string& password);

} // namespace vantorel
