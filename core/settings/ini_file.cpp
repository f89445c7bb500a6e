#include "settings/ini_file.h"

namespace vantorel {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

Error lineError(std::size_t line, const std::string& reason)
{
    return Error{"line " + std::to_string(line) + ": " + reason};
}

} // namespace

Result<IniFile> IniFile::parse(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    IniFile ini;
    std::string section;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos)
            return lineError(number, "contains a NUL character");

        const auto content = trimmed(line);
        if (content.empty() || content.front() == ';' || content.front() == '#')
            continue;
        if (content.front() == '[') {
            if (content.back() != ']' || content.size() < 3)
                return lineError(number, "a section header must look like [name]");
            section = std::string(trimmed(content.substr(1, content.size() - 2)));
            ini.sections_[section];
            continue;
        }
        const auto equals = content.find('=');
        if (equals == std::string_view::npos)
            return lineError(number, "expected key = value");
        const auto key = trimmed(content.substr(0, equals));
        if (key.empty())
            return lineError(number, "the key is empty");
        if (section.empty())
            return lineError(number, "a setting must follow a [section] header");
        auto value = trimmed(line.substr(line.find('=') + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        else if (!value.empty() && value.front() == '"')
            return lineError(number, "the closing quote is missing");
        ini.sections_[section][std::string(key)] = std::string(value);
    }
    return ini;
}

std::string IniFile::value(const std::string& section, const std::string& key) const
{
    const auto found = sections_.find(section);
    if (found == sections_.end())
        return {};
    const auto entry = found->second.find(key);
    return entry == found->second.end() ? std::string{} : entry->second;
}

bool IniFile::has(const std::string& section, const std::string& key) const
{
    const auto found = sections_.find(section);
    return found != sections_.end() && found->second.contains(key);
}

} // namespace vantorel
