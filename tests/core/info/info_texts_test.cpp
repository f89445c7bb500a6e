#include "info/info_texts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantorel {
namespace {

AppSettings sample()
{
    AppSettings settings;
    settings.companyPhone = "0755-8632 1000";
    settings.companyFax = "0755-8632 1001";
    settings.companyAddress = "深圳市南山区";
    settings.developerName = "张三";
    settings.rightsNotice = "版权所有";
    return settings;
}

TEST(InfoBoxes, TitlesAndLinesEachPrecededByCrLfLf)
{
    EXPECT_EQ(aboutSoftwareBox(sample()),
              (InfoBox{"关于本软件2011版",
                       "\r\n\n版本：本软件是2011版本\r\n\n编译时间：2011-01-01\r\n\n语言版本：简体中文版本"
                       "\r\n\n研发人员：张三\r\n\n研发企业：Quillmar\r\n\n版权所有"}));
    EXPECT_EQ(aboutCompanyBox(sample()),
              (InfoBox{"Quillmar", "\r\n\nQuillmar\r\n\n联系电话：0755-8632 1000(总机)\r\n\n公司传真：0755-8632 1001"
                                   "\r\n\n公司地址：深圳市南山区"}));
    const auto help = usageHelpBox();
    EXPECT_EQ(help.title, "关于本软件C1.0版");
    EXPECT_EQ(help.text,
              "\r\n\n使用帮助：\r\n\n1、本软件可以查询参照型号、新型号、旧型号、内径、外径、厚度等信息"
              "\r\n\n2、可软件可以直接点击搜索按钮，如想重写，请点击重置"
              "\r\n\n3、搜索结果是可以看到精确与模糊,如果没有可以看到模糊结果\r\n\n4、双击型号可以些型号的信息"
              "\r\n\n5、可以点击键盘上的'Enter'键，可以直接搜索到结果\r\n\n6、本系统有十几万条轴承型号");
}

struct HostCase {
    const char* name;
    std::string host;
    std::optional<std::string> address;
};

void PrintTo(const HostCase& c, std::ostream* out)
{
    *out << c.name << ": host \"" << c.host << '"';
}

class WebSite : public testing::TestWithParam<HostCase> {};

TEST_P(WebSite, OpensOnlyAnHttpAddressOnAPlainHost)
{
    EXPECT_EQ(webSiteAddress(GetParam().host), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, WebSite,
    testing::Values(HostCase{"Plain", "www.quillmar.example", "http://www.quillmar.example/?utm_source=bearing"},
                    HostCase{"WithPort", "localhost:8080", "http://localhost:8080/?utm_source=bearing"},
                    HostCase{"Empty", "", std::nullopt}, HostCase{"Scheme", "file:///etc/passwd", std::nullopt},
                    HostCase{"UserInfo", "evil.example@www.quillmar.example", std::nullopt},
                    HostCase{"Path", "www.quillmar.example/x", std::nullopt},
                    HostCase{"Space", "www.quillmar.example x", std::nullopt},
                    HostCase{"BadPort", "host:80a", std::nullopt}, HostCase{"EmptyPort", "host:", std::nullopt},
                    HostCase{"LeadingHyphen", "-oProxyCommand", std::nullopt},
                    HostCase{"NonAscii", "例子.example", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
