#include "info/info_texts.h"

#include <algorithm>

namespace vantorel {

std::string boxText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += "\r\n\n" + line;
    return text;
}

InfoBox aboutSoftwareBox(const AppSettings& settings)
{
    return {"关于本软件2011版", boxText({
                                    "版本：本软件是2011版本",
                                    "编译时间：2011-01-01",
                                    "语言版本：简体中文版本",
                                    "研发人员：" + settings.developerName,
                                    "研发企业：Quillmar",
                                    settings.rightsNotice,
                                })};
}

InfoBox aboutCompanyBox(const AppSettings& settings)
{
    return {"Quillmar", boxText({
                            "Quillmar",
                            "联系电话：" + settings.companyPhone + "(总机)",
                            "公司传真：" + settings.companyFax,
                            "公司地址：" + settings.companyAddress,
                        })};
}

InfoBox usageHelpBox()
{
    return {"关于本软件C1.0版", boxText({
                                    "使用帮助：",
                                    "1、本软件可以查询参照型号、新型号、旧型号、内径、外径、厚度等信息",
                                    "2、可软件可以直接点击搜索按钮，如想重写，请点击重置",
                                    "3、搜索结果是可以看到精确与模糊,如果没有可以看到模糊结果",
                                    "4、双击型号可以些型号的信息",
                                    "5、可以点击键盘上的'Enter'键，可以直接搜索到结果",
                                    "6、本系统有十几万条轴承型号",
                                })};
}

bool isPlainHost(const std::string& host)
{
    const auto colon = host.find(':');
    const std::string name = host.substr(0, colon);
    // ASCII only, whatever the locale says a letter is.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto nameChar = [&](char c) {
        return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-';
    };
    if (name.empty() || name.size() > 253 || !std::all_of(name.begin(), name.end(), nameChar) || name.front() == '.'
        || name.front() == '-')
        return false;
    if (colon == std::string::npos)
        return true;
    const std::string port = host.substr(colon + 1);
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), digit);
}

std::optional<std::string> webSiteAddress(const std::string& host)
{
    if (!isPlainHost(host))
        return std::nullopt;
    return "http://" + host + "/?utm_source=bearing";
}

} // namespace vantorel
