#include "settings/installation.h"

#include "settings/app_settings.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace vantorel {

namespace {

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<std::filesystem::path> userSettingsFile(const UserFolders& user)
{
    // The XDG base directory specification says a relative XDG_CONFIG_HOME is to be ignored.
    if (const std::filesystem::path xdg = user.xdgConfigHome; xdg.is_absolute())
        return xdg / "vantorel" / kSettingsFileName;
    if (!user.home.empty())
        return std::filesystem::path(user.home) / ".config" / "vantorel" / kSettingsFileName;
    return std::nullopt;
}

} // namespace

UserFolders userFoldersFromEnvironment()
{
    return {environmentValue("XDG_CONFIG_HOME"), environmentValue("HOME")};
}

Installation portableInstallation(const std::filesystem::path& folder)
{
    return {folder, {folder / kSettingsFileName}};
}

Installation locateInstallation(const std::filesystem::path& appFolder, const UserFolders& user)
{
    std::error_code ec;
    if (std::filesystem::exists(appFolder / kSettingsFileName, ec) || appFolder.filename() != "bin")
        return portableInstallation(appFolder);

    const auto prefix = appFolder.parent_path();
    // /usr keeps its settings in /etc; so does an unpacked package's ROOT/usr in ROOT/etc.
    const auto sysconf = prefix.filename() == "usr" ? prefix.parent_path() / "etc" : prefix / "etc";
    Installation installed{prefix / "share" / "vantorel", {sysconf / "vantorel" / kSettingsFileName}};
    if (auto userFile = userSettingsFile(user))
        installed.settingsFiles.push_back(std::move(*userFile));
    return installed;
}

} // namespace vantorel
