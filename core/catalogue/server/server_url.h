#pragma once

#include "common/result.h"

#include <string>
#include <string_view>

namespace vantorel {

// True for a text that starts with postgresql:// or postgres://, the two forms of a libpq URI.
[[nodiscard]] bool hasServerScheme(std::string_view url);

// Checks that the text is a libpq connection URI (postgresql:// or postgres://) that libpq can parse.
// The message names the URL as displayedUrl() gives it, never its password.
[[nodiscard]] Result<Done> checkServerUrl(const std::string& url);

// The URL as messages name it: scheme, user, host, port, database and the parameters other than the
// password, which is left out wherever it was given.
[[nodiscard]] std::string displayedUrl(const std::string& url);

// The database the URL names, as short lines name the catalogue; the displayed URL when it names none.
[[nodiscard]] std::string databaseShown(const std::string& url);

} // namespace vantorel
