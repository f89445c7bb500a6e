#pragma once

#include "info/info_texts.h"

#include <string>

namespace vantorel {

// Why the maker's site was not opened.
enum class WebSiteProblem {
    NoHost,       // the [web] host setting is empty or absent
    NotAHostName, // it is not a plain host name (a path, another scheme, a user part, ...)
    NotOpened,    // the system has no program that opens the address
};

// The box "打开网站" that says the site could not be opened and why; `text` is the host setting, or the
// address for NotOpened.
[[nodiscard]] InfoBox webSiteFailure(WebSiteProblem problem, const std::string& text);

} // namespace vantorel
