#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantorel {

// Where a program finds its settings, its catalogue and img/.
struct Installation {
    std::filesystem::path dataFolder; // holds db1.lcz and img/
    // Read in order: the first must exist; each later one, where present, overrides it key by key.
    std::vector<std::filesystem::path> settingsFiles;
};

// The environment variables the lookup uses; empty when unset.
struct UserFolders {
    std::string xdgConfigHome; // XDG_CONFIG_HOME, taken only when absolute
    std::string home;          // HOME
};

[[nodiscard]] UserFolders userFoldersFromEnvironment();

// A folder that holds vantorel.ini, db1.lcz and img/ together.
[[nodiscard]] Installation portableInstallation(const std::filesystem::path& folder);

// Where the files of the program running from `appFolder` are, in this order:
//  - vantorel.ini beside the program: a portable folder that holds everything, read by itself;
//  - otherwise, the program in PREFIX/bin: the settings in /etc/vantorel/vantorel.ini for a prefix named
//    usr (PREFIX/etc/vantorel/ for any other), then the user's $XDG_CONFIG_HOME/vantorel/vantorel.ini
//    (~/.config/... by default); the catalogue and img/ in PREFIX/share/vantorel/.
// A folder that is neither counts as portable, so a missing vantorel.ini is reported there.
[[nodiscard]] Installation locateInstallation(const std::filesystem::path& appFolder, const UserFolders& user);

} // namespace vantorel
