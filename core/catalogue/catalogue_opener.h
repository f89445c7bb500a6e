#pragma once

#include "catalogue/catalogue_connection.h"
#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_format.h"
#include "common/result.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vantorel {

struct OpenedCatalogue {
    std::shared_ptr<CatalogueConnection> connection;
    CatalogueFormat format;
};

// Opens a catalogue read-only, recognising its format by its first bytes: our SQLCipher format, keyed
// with `password` (13 printable ASCII characters), or a Jet 4.0 file, whose own password is checked and
// whose table `bearing` is then copied into an indexed in-memory store. Checks that table `bearing` and
// its nine columns are there. Never writes the file; never puts the password into an error.
[[nodiscard]] Result<OpenedCatalogue, CatalogueError> openCatalogue(const std::filesystem::path& file,
                                                                    const std::string& password);

// An empty in-memory catalogue with our schema and indexes, for copying rows into.
[[nodiscard]] SqliteDb createMemoryCatalogue();

} // namespace vantorel
