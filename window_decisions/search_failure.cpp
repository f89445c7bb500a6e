#include "window_decisions/search_failure.h"

namespace vantorel {

namespace {

constexpr const char* kFailureTitle = "搜索失败";

std::string causeOf(CatalogueErrorKind kind)
{
    switch (kind) {
    case CatalogueErrorKind::FileMissing:
        return "文件不存在";
    case CatalogueErrorKind::Unreadable:
        return "文件无法读取";
    case CatalogueErrorKind::NotACatalogue:
        return "文件不是轴承目录";
    case CatalogueErrorKind::UnsupportedJet:
        return "文件不是 Jet 4.0 数据库";
    case CatalogueErrorKind::WrongPassword:
        return "目录密码不对";
    case CatalogueErrorKind::BadPassword:
        return "设置中的目录密码无效";
    case CatalogueErrorKind::NoBearingTable:
        return "文件中没有 bearing 表";
    case CatalogueErrorKind::MissingColumn:
        return "bearing 表缺少列";
    case CatalogueErrorKind::QueryFailed:
        return "目录读取出错";
    }
    return "未知错误";
}

SearchFailure failure(const std::string& what, const std::filesystem::path& file, const std::string& cause,
                      const std::string& detail)
{
    std::vector<std::string> lines{what + file.string(), "原因：" + cause};
    if (!detail.empty())
        lines.push_back("详细：" + detail);
    return {{kFailureTitle, boxText(lines)}, "搜索失败：" + file.filename().string() + " " + cause};
}

} // namespace

SearchFailure catalogueFailure(const CatalogueError& error)
{
    return failure("无法打开轴承目录：", error.file, causeOf(error.kind), error.detail);
}

SearchFailure settingsFailure(const std::filesystem::path& iniFile, bool present, const Error& error)
{
    return failure("无法读取设置文件：", iniFile, present ? "文件无法读取或格式有误" : "文件不存在",
                   present ? error.message : std::string());
}

} // namespace vantorel
