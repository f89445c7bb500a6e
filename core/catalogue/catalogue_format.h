#pragma once

namespace vantorel {

// How a catalogue is stored: a file of one of two formats, or a table on a PostgreSQL server.
enum class CatalogueFormat { SqlCipher, Jet4, Server };

} // namespace vantorel
