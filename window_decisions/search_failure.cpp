#include "window_decisions/search_failure.h"

#include "catalogue/server/server_url.h"

namespace vantorel {

namespace {

constexpr const char* kFailureTitle = "搜索失败";

// The line of a settings file that a reader's account "…: line N: …" names, in Chinese; empty when it
// names none. The rest of that account is English and stays out of the window.
std::string settingsLine(const std::string& message)
{
    const auto at = message.find(": line ");
    if (at == std::string::npos)
        return {};
    const auto digits = message.substr(at + 7, message.find_first_not_of("0123456789", at + 7) - at - 7);
    return digits.empty() ? std::string() : "位置：第" + digits + "行";
}

// `detail`, when given, is a further line already in Chinese.
SearchFailure failure(const std::string& what, const std::filesystem::path& file, const std::string& cause,
                      const std::string& detail = {})
{
    std::vector<std::string> lines{what + file.string(), "原因：" + cause};
    if (!detail.empty())
        lines.push_back(detail);
    // The status line is short: a file by its name, a server by its database.
    const auto name = hasServerScheme(file.string()) ? databaseShown(file.string()) : file.filename().string();
    return {{kFailureTitle, boxText(lines)}, "搜索失败：" + name + " " + cause};
}

} // namespace

SearchFailure catalogueFailure(const CatalogueError& error)
{
    // The error's detail is the core's (or SQLite's) English: the Chinese box has the cause alone.
    return failure("无法打开数据库：", error.file, causeOf(error.kind).chinese);
}

SearchFailure settingsFailure(const SettingsError& error)
{
    return failure("无法读取设置文件：", error.file, error.present ? "文件无法读取或格式有误" : "文件不存在",
                   error.present ? settingsLine(error.message) : std::string());
}

} // namespace vantorel
