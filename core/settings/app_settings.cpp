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
        values.value("catalogue", "password"), values.value("company", "phone"),    values.value("company", "fax"),
        values.value("company", "address"),    values.value("about", "developer"),  values.value("about", "rights"),
        values.value("web", "host"),           values.has("catalogue", "password"),
    };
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
