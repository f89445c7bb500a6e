#include "settings/app_settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vantorel {
namespace {

struct TolerantCase {
    const char* name;
    const char* ini;
    bool tolerant;
};

class TolerantSetting : public testing::TestWithParam<TolerantCase> {};

TEST_P(TolerantSetting, TurnsTolerantMatchingOnAtStartOnlyForYes)
{
    test::TempFolder folder;
    std::ofstream(folder / "vantorel.ini") << "[catalogue]\npassword = x\n" << GetParam().ini;
    const auto settings = loadAppSettings(folder / "vantorel.ini");
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    EXPECT_EQ(settings->tolerantModelNumbers, GetParam().tolerant);
}

INSTANTIATE_TEST_SUITE_P(Settings, TolerantSetting,
                         testing::Values(TolerantCase{"Absent", "", false},
                                         TolerantCase{"Yes", "[search]\ntolerant = yes\n", true},
                                         TolerantCase{"YesAnyCase", "[search]\ntolerant = YES\n", true},
                                         TolerantCase{"No", "[search]\ntolerant = no\n", false},
                                         TolerantCase{"Empty", "[search]\ntolerant =\n", false},
                                         TolerantCase{"OtherWord", "[search]\ntolerant = true\n", false},
                                         TolerantCase{"OtherSection", "[web]\ntolerant = yes\n", false}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
