#pragma once

#include "catalogue/catalogue_error.h"
#include "common/result.h"
#include "info/info_texts.h"
#include "settings/app_settings.h"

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

// The catalogue could not be opened or read: the box names it and the cause, in Chinese only.
[[nodiscard]] SearchFailure catalogueFailure(const CatalogueError& error);

// A settings file, which may hold the catalogue password, could not be read: the box names the file, says
// whether it is missing or unusable and, for a malformed one, the line.
[[nodiscard]] SearchFailure settingsFailure(const SettingsError& error);

} // namespace vantorel
