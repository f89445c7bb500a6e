#include "window_decisions/search_failure.h"

#include "catalogue/server/server_url.h"

namespace vantorel {

namespace {

constexpr const char* kFailureTitle = "搜索失败";

SearchFailure failure(const std::string& what, const std::filesystem::path& file, const std::string& cause,
                      const std::string& detail)
{
    std::vector<std::string> lines{what + file.string(), "原因：" + cause};
    if (!detail.empty())
        lines.push_back("详细：" + detail);
    // A server is named by its whole URL (without the password), a file by its name.
    const auto name = hasServerScheme(file.string()) ? file.string() : file.filename().string();
    return {{kFailureTitle, boxText(lines)}, "搜索失败：" + name + " " + cause};
}

} // namespace

SearchFailure catalogueFailure(const CatalogueError& error)
{
    return failure("无法打开轴承目录：", error.file, causeOf(error.kind).chinese, error.detail);
}

SearchFailure settingsFailure(const SettingsError& error)
{
    return failure("无法读取设置文件：", error.file, error.present ? "文件无法读取或格式有误" : "文件不存在",
                   error.present ? error.message : std::string());
}

} // namespace vantorel
