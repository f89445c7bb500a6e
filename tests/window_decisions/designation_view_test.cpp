#include "window_decisions/designation_view.h"

#include "designation/designation_decoder.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct ViewCase {
    const char* name;
    const char* input;
    const char* type;
    const char* inner;
    const char* thickness;
    const char* current;
    const char* old;
    const char* maker;
    const char* status;
    bool canFind;
};

class DesignationDialogShows : public testing::TestWithParam<ViewCase> {};

TEST_P(DesignationDialogShows, TheDecodedText)
{
    const ViewCase& c = GetParam();
    const DesignationView view = designationView(designation::decodeDesignation(c.input));
    EXPECT_EQ(view.type, c.type);
    EXPECT_EQ(view.inner, c.inner);
    EXPECT_EQ(view.thickness, c.thickness);
    EXPECT_EQ(view.current, c.current);
    EXPECT_EQ(view.old, c.old);
    EXPECT_EQ(view.maker, c.maker);
    EXPECT_EQ(view.status, c.status);
    EXPECT_EQ(view.canFind, c.canFind);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DesignationDialogShows,
    testing::Values(
        ViewCase{"BothForms", "6204-2RS", "深沟球轴承", "20 mm", "14 mm", "6204-2RS", "180204", "—", "已识别", true},
        ViewCase{"MakerNoOldForm", "6204-2RSH/C3", "深沟球轴承", "20 mm", "14 mm", "6204-2RS/C3", "—", "SKF",
                 "已识别；另一体系中没有可确定的对应型号", true},
        ViewCase{"TaperedWidth", "7205E", "圆锥滚子轴承", "25 mm", "16.25 mm", "30205", "7205E", "—", "已识别", true},
        ViewCase{"BoreOnly", "6280", "深沟球轴承", "400 mm", "—", "6280", "280", "—", "已识别", true},
        ViewCase{"UnknownCode", "6204/XQ", "深沟球轴承", "20 mm", "14 mm", "—", "—", "—",
                 "有未识别的代号，新旧型号无法确定", false},
        ViewCase{"Junk", "hello", "—", "—", "—", "—", "—", "—", "不是可识别的轴承型号", false},
        ViewCase{"Empty", "", "—", "—", "—", "—", "—", "—", "请输入轴承型号", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DesignationDialogParts, ListUnknownCodesLast)
{
    const DesignationView view = designationView(designation::decodeDesignation("6204/XQ"));
    ASSERT_EQ(view.parts.size(), 4u);
    EXPECT_EQ(view.parts[0], (std::pair<std::string, std::string>{"6", "深沟球轴承"}));
    EXPECT_EQ(view.parts[2], (std::pair<std::string, std::string>{"04", "内径20mm"}));
    EXPECT_EQ(view.parts[3], (std::pair<std::string, std::string>{"XQ", "（未识别）"}));
}

} // namespace
} // namespace vantorel
