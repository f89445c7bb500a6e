#include "settings/app_settings.h"

#include "catalogue/catalogue_store.h"
#include "common/text_encoding.h"
#include "common/text_file.h"
#include "settings/ini_file.h"

#include <system_error>
#include <utf8.h>

namespace vantorel {

namespace {

struct TextSetting {
    const char* section;
    const char* key;
    std::string AppSettings::*field;
};

// The settings that are plain texts; a new one is one more row.
constexpr TextSetting kTextSettings[] = {
    {"catalogue", "password", &AppSettings::cataloguePassword},
    {"company", "phone", &AppSettings::companyPhone},
    {"company", "fax", &AppSettings::companyFax},
    {"company", "address", &AppSettings::companyAddress},
    {"about", "developer", &AppSettings::developerName},
    {"about", "rights", &AppSettings::rightsNotice},
    {"web", "host", &AppSettings::webSiteHost},
    {"catalogue", "url", &AppSettings::catalogueUrl},
};

std::string asciiLower(std::string text)
{
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

Result<IniFile, SettingsError> readIniFile(const std::filesystem::path& file)
{
    auto text = readTextFile(file);
    if (!text) {
        std::error_code ec;
        return SettingsError{file, std::filesystem::exists(file, ec), text.error().message};
    }
    // Notepad on Chinese Windows saves "ANSI" as GBK: a file that is not UTF-8 is read as GB18030.
    if (!utf8::is_valid(text->begin(), text->end())) {
        auto converted = gb18030ToUtf8(text.value());
        if (!converted)
            return SettingsError{
                file, true, file.string() + ": neither UTF-8 nor GB18030 text (" + converted.error().message + ")"};
        text = std::move(converted);
    }
    auto ini = IniFile::parse(text.value());
    if (!ini)
        return SettingsError{file, true, file.string() + ": " + ini.error().message};
    return std::move(ini.value());
}

// Takes every key `ini` has over what earlier files gave.
void applySettings(const IniFile& ini, const std::filesystem::path& file, const Installation& installation,
                   AppSettings& settings)
{
    for (const auto& setting : kTextSettings)
        if (ini.has(setting.section, setting.key))
            settings.*setting.field = ini.value(setting.section, setting.key);
    settings.cataloguePasswordSet = settings.cataloguePasswordSet || ini.has("catalogue", "password");
    if (ini.has("search", "tolerant"))
        settings.tolerantModelNumbers = asciiLower(ini.value("search", "tolerant")) == "yes";
    if (ini.has("catalogue", "file")) {
        const std::filesystem::path named = ini.value("catalogue", "file");
        // An empty value puts the installation's own catalogue back.
        settings.catalogueFile =
            named.empty() ? installation.dataFolder / kCatalogueFileName : file.parent_path() / named;
    }
}

} // namespace

Result<AppSettings, SettingsError> loadAppSettings(const Installation& installation)
{
    AppSettings settings;
    settings.catalogueFile = installation.dataFolder / kCatalogueFileName;
    for (std::size_t i = 0; i < installation.settingsFiles.size(); ++i) {
        const auto& file = installation.settingsFiles[i];
        std::error_code ec;
        if (i > 0 && !std::filesystem::exists(file, ec))
            continue;
        auto ini = readIniFile(file);
        if (!ini)
            return ini.error();
        applySettings(ini.value(), file, installation, settings);
    }
    return settings;
}

Result<AppSettings, SettingsError> loadAppSettings(const std::filesystem::path& iniFile)
{
    return loadAppSettings(Installation{iniFile.parent_path(), {iniFile}});
}

Result<std::string> readPasswordFile(const std::filesystem::path& file)
{
    auto text = readTextFile(file);
    if (!text)
        return text.error();
    std::string_view content = text.value();
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    std::string line(content.substr(0, content.find('\n')));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace vantorel
