#include "catalogue/catalogue_error.h"

namespace vantorel {

FailureCause causeOf(CatalogueErrorKind kind)
{
    switch (kind) {
    case CatalogueErrorKind::FileMissing:
        return {"the file does not exist", "文件不存在"};
    case CatalogueErrorKind::Unreadable:
        return {"the file cannot be read", "文件无法读取"};
    case CatalogueErrorKind::NotACatalogue:
        return {"the file is not a catalogue", "文件不是数据库"};
    case CatalogueErrorKind::UnsupportedJet:
        return {"the Access file is not a Jet 4.0 database", "文件不是 Jet 4.0 数据库"};
    case CatalogueErrorKind::WrongPassword:
        return {"the catalogue password does not open the file", "数据库密码不对"};
    case CatalogueErrorKind::BadPassword:
        return {"the catalogue password setting is not valid", "设置中的数据库密码无效"};
    case CatalogueErrorKind::NoBearingTable:
        return {"the file has no table bearing", "文件中没有 bearing 表"};
    case CatalogueErrorKind::MissingColumn:
        return {"a column is missing", "bearing 表缺少列"};
    case CatalogueErrorKind::QueryFailed:
        return {"the catalogue could not be read", "数据库读取出错"};
    case CatalogueErrorKind::Damaged:
        return {"the file is damaged: some rows cannot be read", "数据库文件已损坏"};
    case CatalogueErrorKind::BadServerUrl:
        return {"the catalogue URL must be a postgresql:// or postgres:// URI",
                "数据库地址不是 postgresql:// 或 postgres:// 地址"};
    case CatalogueErrorKind::ServerUnavailable:
        return {"the catalogue server does not answer", "数据库服务器没有响应"};
    case CatalogueErrorKind::LoginRefused:
        return {"the catalogue server refused the login", "数据库服务器拒绝登录（用户名或密码不对）"};
    case CatalogueErrorKind::NoDatabase:
        return {"the catalogue server has no such database", "数据库服务器上没有这个数据库"};
    case CatalogueErrorKind::Replaced:
        return {"the catalogue on the server was replaced since this search: search again",
                "服务器上的数据库已被替换，请重新搜索"};
    }
    return {"unknown failure", "未知错误"};
}

std::string CatalogueError::message() const
{
    std::string text = file + ": " + causeOf(kind).english;
    if (!detail.empty())
        text += " (" + detail + ")";
    return text;
}

} // namespace vantorel
