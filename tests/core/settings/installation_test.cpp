#include "settings/app_settings.h"
#include "settings/installation.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <utility>
#include <vector>

namespace vantorel {
namespace {

// Every path below starts with {root}, a fresh temporary folder, unless it is meant to be elsewhere.
struct LookupCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files{}; // path -> content
    std::string appFolder{};
    std::string xdgConfigHome{};
    std::string home{};
    // Expected: either an error containing `error`, or these values.
    std::string error{};
    std::string password{};
    std::string phone{};
    std::string catalogueFile{};
    std::string dataFolder{};
};

void PrintTo(const LookupCase& row, std::ostream* out)
{
    *out << row.name;
}

const std::string kSystem = "{root}/etc/vantorel/vantorel.ini";
const std::string kUser = "{root}/home/u/.config/vantorel/vantorel.ini";
const std::string kInstalledCatalogue = "{root}/usr/share/vantorel/db1.lcz";

class SettingsLookup : public testing::TestWithParam<LookupCase> {
protected:
    [[nodiscard]] std::string rooted(std::string text) const
    {
        for (auto at = text.find("{root}"); at != std::string::npos; at = text.find("{root}"))
            text.replace(at, 6, root_.path().string());
        return text;
    }

    test::TempFolder root_;
};

TEST_P(SettingsLookup, FindsTheFilesInOrder)
{
    const auto& row = GetParam();
    for (const auto& [path, content] : row.files) {
        const std::filesystem::path file = rooted(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << rooted(content);
    }

    const auto installation = locateInstallation(rooted(row.appFolder), {rooted(row.xdgConfigHome), rooted(row.home)});
    const auto settings = loadAppSettings(installation);

    if (!row.error.empty()) {
        ASSERT_FALSE(settings.ok());
        EXPECT_NE(settings.error().message.find(rooted(row.error)), std::string::npos) << settings.error().message;
        return;
    }
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    EXPECT_EQ(settings->cataloguePassword, row.password);
    EXPECT_EQ(settings->companyPhone, row.phone);
    EXPECT_EQ(settings->catalogueFile.lexically_normal(), std::filesystem::path(rooted(row.catalogueFile)));
    EXPECT_EQ(installation.dataFolder, std::filesystem::path(rooted(row.dataFolder)));
}

INSTANTIATE_TEST_SUITE_P(
    Installation, SettingsLookup,
    testing::Values(
        LookupCase{.name = "PortableFolderHoldsEverythingAndIgnoresTheUser",
                   .files = {{"{root}/app/vantorel.ini", "[catalogue]\npassword = portable\n[company]\nphone = 1\n"},
                             {kUser, "[catalogue]\npassword = mine\n"}},
                   .appFolder = "{root}/app",
                   .home = "{root}/home/u",
                   .password = "portable",
                   .phone = "1",
                   .catalogueFile = "{root}/app/db1.lcz",
                   .dataFolder = "{root}/app"},
        LookupCase{.name = "FilesBesideTheProgramWinOverAnInstallation",
                   .files = {{"{root}/usr/bin/vantorel.ini", "[catalogue]\npassword = beside\n"},
                             {kSystem, "[catalogue]\npassword = system\n"}},
                   .appFolder = "{root}/usr/bin",
                   .password = "beside",
                   .catalogueFile = "{root}/usr/bin/db1.lcz",
                   .dataFolder = "{root}/usr/bin"},
        LookupCase{.name = "InstalledUnderUsr",
                   .files = {{kSystem, "[catalogue]\npassword = system\n[company]\nphone = 1\n"}},
                   .appFolder = "{root}/usr/bin",
                   .home = "{root}/home/u",
                   .password = "system",
                   .phone = "1",
                   .catalogueFile = kInstalledCatalogue,
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "InstalledUnderUsrLocal",
                   .files = {{"{root}/usr/local/etc/vantorel/vantorel.ini", "[catalogue]\npassword = local\n"},
                             {kSystem, "[catalogue]\npassword = system\n"}},
                   .appFolder = "{root}/usr/local/bin",
                   .password = "local",
                   .catalogueFile = "{root}/usr/local/share/vantorel/db1.lcz",
                   .dataFolder = "{root}/usr/local/share/vantorel"},
        LookupCase{.name = "UserFileOverridesKeyByKey",
                   .files = {{kSystem, "[catalogue]\npassword = system\n[company]\nphone = 1\n"},
                             {kUser, "[catalogue]\npassword = mine\n"}},
                   .appFolder = "{root}/usr/bin",
                   .home = "{root}/home/u",
                   .password = "mine",
                   .phone = "1",
                   .catalogueFile = kInstalledCatalogue,
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "UserValueMayBeEmpty",
                   .files = {{kSystem, "[company]\nphone = 1\n"}, {kUser, "[company]\nphone =\n"}},
                   .appFolder = "{root}/usr/bin",
                   .home = "{root}/home/u",
                   .catalogueFile = kInstalledCatalogue,
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "XdgConfigHomeComesBeforeHome",
                   .files = {{kSystem, "[catalogue]\npassword = system\n"},
                             {"{root}/xdg/vantorel/vantorel.ini", "[catalogue]\npassword = xdg\n"},
                             {kUser, "[catalogue]\npassword = home\n"}},
                   .appFolder = "{root}/usr/bin",
                   .xdgConfigHome = "{root}/xdg",
                   .home = "{root}/home/u",
                   .password = "xdg",
                   .catalogueFile = kInstalledCatalogue,
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "RelativeXdgConfigHomeIsIgnored",
                   .files = {{kSystem, "[catalogue]\npassword = system\n"}, {kUser, "[catalogue]\npassword = home\n"}},
                   .appFolder = "{root}/usr/bin",
                   .xdgConfigHome = "xdg",
                   .home = "{root}/home/u",
                   .password = "home",
                   .catalogueFile = kInstalledCatalogue,
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "NoHomeMeansNoUserFile",
                   .files = {{kSystem, "[catalogue]\npassword = system\n"}},
                   .appFolder = "{root}/usr/bin",
                   .password = "system",
                   .catalogueFile = kInstalledCatalogue,
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "CatalogueFileOnASharedDrive",
                   .files = {{kSystem, "[catalogue]\nfile = /srv/shared/db1.lcz\n"}},
                   .appFolder = "{root}/usr/bin",
                   .catalogueFile = "/srv/shared/db1.lcz",
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "CatalogueFileRelativeToTheFileNamingIt",
                   .files = {{kSystem, "[catalogue]\nfile = /srv/shared/db1.lcz\n"},
                             {kUser, "[catalogue]\nfile = ../mine/db1.lcz\n"}},
                   .appFolder = "{root}/usr/bin",
                   .home = "{root}/home/u",
                   .catalogueFile = "{root}/home/u/.config/mine/db1.lcz",
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "EmptyCatalogueFilePutsTheInstalledOneBack",
                   .files = {{kSystem, "[catalogue]\nfile = /srv/shared/db1.lcz\n"}, {kUser, "[catalogue]\nfile =\n"}},
                   .appFolder = "{root}/usr/bin",
                   .home = "{root}/home/u",
                   .catalogueFile = kInstalledCatalogue,
                   .dataFolder = "{root}/usr/share/vantorel"},
        LookupCase{.name = "PortableCatalogueFile",
                   .files = {{"{root}/app/vantorel.ini", "[catalogue]\nfile = other/db2.lcz\n"}},
                   .appFolder = "{root}/app",
                   .catalogueFile = "{root}/app/other/db2.lcz",
                   .dataFolder = "{root}/app"},
        LookupCase{.name = "BrokenUserFileIsNamed",
                   .files = {{kSystem, "[catalogue]\npassword = system\n"}, {kUser, "[catalogue]\npassword\n"}},
                   .appFolder = "{root}/usr/bin",
                   .home = "{root}/home/u",
                   .error = kUser + ": line 2"},
        LookupCase{.name = "MissingInstalledSettingsAreNamed",
                   .files = {{kUser, "[catalogue]\npassword = mine\n"}},
                   .appFolder = "{root}/usr/bin",
                   .home = "{root}/home/u",
                   .error = kSystem + ": the file does not exist"},
        LookupCase{.name = "MissingPortableSettingsAreNamed",
                   .appFolder = "{root}/app",
                   .error = "{root}/app/vantorel.ini: the file does not exist"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
