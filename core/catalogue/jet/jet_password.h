#pragma once

#include <string>
#include <string_view>

#include "catalogue/catalogue_error.h"
#include "common/result.h"

namespace vantorel {

// The database password that Jet 4 keeps, obfuscated, in the header page (the file's first 4096
// bytes): up to 20 UTF-16 code units, empty when the file has none. Pure; any bytes are safe: a page
// that is not a Jet 4 header, or too short to hold the password, is an error about fileForErrors.
[[nodiscard]] Result<std::u16string, CatalogueError> storedJet4Password(std::string_view headerPage,
                                                                        const std::string& fileForErrors);

// Whether passwordUtf8 opens the file, compared as Jet does: exactly, case-sensitively. The empty
// password matches only a file without one. False for a damaged header or malformed UTF-8.
[[nodiscard]] bool jet4PasswordMatches(std::string_view headerPage, std::string_view passwordUtf8);

} // namespace vantorel
