#include "window_decisions/web_site_failure.h"

namespace vantorel {

InfoBox webSiteFailure(WebSiteProblem problem, const std::string& text)
{
    constexpr const char* kTitle = "打开网站";
    switch (problem) {
    case WebSiteProblem::NoHost:
        return {kTitle, boxText({"无法打开网站。", "原因：设置中没有网站地址（[web] host）。"})};
    case WebSiteProblem::NotAHostName:
        return {kTitle, boxText({"无法打开网站。", "原因：设置中的网站地址“" + text + "”不是主机名。"})};
    case WebSiteProblem::NotOpened:
        break;
    }
    return {kTitle, boxText({"无法打开网址：" + text, "原因：系统中没有能打开网址的程序（浏览器）。"})};
}

} // namespace vantorel
