#include "decimal_text.h"

#include <gtest/gtest.h>

namespace vantorel::sample {
namespace {

struct DecimalCase {
    const char* name;
    const char* text;
    std::optional<std::string> canonical;
};

class DecimalTextTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, CanonicalFormHasNoTrailingZeros)
{
    EXPECT_EQ(canonicalDecimal(GetParam().text), GetParam().canonical);
}

INSTANTIATE_TEST_SUITE_P(
    Millimetres, DecimalTextTest,
    ::testing::Values(DecimalCase{"Whole", "20", "20"}, DecimalCase{"Quarter", "15.25", "15.25"},
                      DecimalCase{"TrailingZero", "0.60", "0.6"}, DecimalCase{"PointZero", "20.0", "20"},
                      DecimalCase{"InchConversion", "19.050", "19.05"}, DecimalCase{"LonePoint", "20.", std::nullopt},
                      DecimalCase{"Zero", "0", "0"}, DecimalCase{"Empty", "", std::nullopt},
                      DecimalCase{"DecimalComma", "1,5", std::nullopt}, DecimalCase{"NoWholePart", ".5", std::nullopt},
                      DecimalCase{"LeadingZero", "020", std::nullopt}, DecimalCase{"Negative", "-3", std::nullopt},
                      DecimalCase{"Unit", "20mm", std::nullopt}, DecimalCase{"TwoPoints", "1.2.3", std::nullopt}),
    [](const ::testing::TestParamInfo<DecimalCase>& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace vantorel::sample
