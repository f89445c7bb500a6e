#include "settings/app_settings.h"

#include "common/text_file.h"
#include "settings/ini_file.h"

namespace vantorel {

Result<AppSettings> loadAppSettings(const std::filesystem::path& iniFile)
{
    auto text = readTextFile(iniFile);
    if (!text)
        return text.error();
    auto ini = IniFile::parse(text.value());
    if (!ini)
        return Error{iniFile.string() + ": " + ini.error().message};
    const auto& values = ini.value();
    return AppSettings{
        values.value("catalogue", "password"), values.value("company", "phone"),   values.value("company", "fax"),
        values.value("company", "address"),    values.value("about", "developer"), values.value("about", "rights"),
        values.value("web", "host"),
    };
}

Result<std::string> readPasswordFile(const std::filesystem::path& file)
{
    auto text = readTextFile(file);
    if (!text)
        return text.error();
    auto line = text.value().substr(0, text.value().find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace vantorel
