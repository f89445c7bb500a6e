#pragma once

#include "catalogue/catalogue_error.h"
#include "common/result.h"
#include "info/info_texts.h"

#include <filesystem>
#include <string>

namespace vantorel {

// What the window tells the user when a search could not run: a box naming the file and the cause,
// and the status line. Neither ever holds the catalogue password.
struct SearchFailure {
    InfoBox box;
    std::string status; // "搜索失败：" followed by the file's name and the cause

    bool operator==(const SearchFailure&) const = default;
};

// The catalogue could not be opened or read.
[[nodiscard]] SearchFailure catalogueFailure(const CatalogueError& error);

// The settings file, which holds the catalogue password, could not be read; `present` tells whether the
// file exists at all, `error` is the reader's own account.
[[nodiscard]] SearchFailure settingsFailure(const std::filesystem::path& iniFile, bool present, const Error& error);

} // namespace vantorel
