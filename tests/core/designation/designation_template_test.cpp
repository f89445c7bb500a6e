#include "designation/designation_template.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantorel::designation {
namespace {

const std::vector<std::string> kAxes = {"design", "cage", "class"};

struct TemplateCase {
    const char* name;
    const char* text;
    std::vector<std::string_view> axes; // design, cage, class
    const char* written;
};

class DesignationTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(DesignationTemplateTest, WritesTheDesignation)
{
    const TemplateCase& c = GetParam();
    const DesignationFields fields{"NU", "2", "06", "30", c.axes};
    std::string out;
    DesignationTemplate::parse(c.text, kAxes).render(fields, out);
    EXPECT_EQ(out, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DesignationTemplateTest,
    ::testing::Values(
        TemplateCase{
            "SpacesAndGroup", "{prefix}_{digits}{code}_{design}{cage}[/{class}]", {"EC", "P", "C3"}, "NU 206 ECP/C3"},
        TemplateCase{
            "EmptyGroupIsDropped", "{prefix}_{digits}{code}_{design}{cage}[/{class}]", {"EC", "P", ""}, "NU 206 ECP"},
        TemplateCase{"UnplacedAxesAppendInOrder", "{prefix}{digits}{code}", {"-E", "-TVP2", "-C3"}, "NU206-E-TVP2-C3"},
        TemplateCase{"AxisPlacedBeforeOthers", "{prefix}{digits}{code}{class}", {"E", "W", "C3"}, "NU206C3EW"},
        TemplateCase{"BoreInMillimetres", "VEX_{d}_7{design}", {"CE1", "", ""}, "VEX 30 7CE1"},
        TemplateCase{"LiteralsInsideGroupNeedAField", "{digits}{code}[/Q{class}]", {"", "", ""}, "206"}),
    [](const ::testing::TestParamInfo<TemplateCase>& testInfo) { return std::string(testInfo.param.name); });

class BadTemplateTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadTemplateTest, IsRejected)
{
    EXPECT_THROW(DesignationTemplate::parse(GetParam(), kAxes), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadTemplateTest,
                         ::testing::Values("{digits}{clas}", "{digits", "digits}", "[/{class}", "/{class}]",
                                           "[[{class}]]"));

} // namespace
} // namespace vantorel::designation
