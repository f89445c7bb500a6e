#include "window_decisions/measured_size_form.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct FormCase {
    const char* name;
    MeasuredSizeTexts texts;
    std::optional<MeasuredQuery> query; // nothing: refused
    std::string message;                // the refusal
};

MeasuredQuery asked(std::optional<LengthUnits> inner, std::optional<LengthUnits> outer,
                    std::optional<LengthUnits> thickness, LengthUnits tolerance = 3000,
                    std::optional<std::string> type = std::nullopt)
{
    MeasuredQuery query;
    query.inner = inner;
    query.outer = outer;
    query.thickness = thickness;
    query.tolerance = tolerance;
    query.type = std::move(type);
    query.limit = kMeasuredSizeRowLimit;
    return query;
}

class MeasuredSizeForm : public testing::TestWithParam<FormCase> {};

TEST_P(MeasuredSizeForm, TurnsTheFieldsIntoASearchOrARefusal)
{
    const auto result = measuredQueryFromTexts(GetParam().texts);
    ASSERT_EQ(result.ok(), GetParam().query.has_value()) << (result.ok() ? "" : result.error().message);
    if (!result.ok()) {
        EXPECT_EQ(result.error().message, GetParam().message);
        return;
    }
    const auto& expected = *GetParam().query;
    EXPECT_EQ(result->inner, expected.inner);
    EXPECT_EQ(result->outer, expected.outer);
    EXPECT_EQ(result->thickness, expected.thickness);
    EXPECT_EQ(result->tolerance, expected.tolerance);
    EXPECT_EQ(result->type, expected.type);
    EXPECT_EQ(result->brand, std::nullopt);
    EXPECT_EQ(result->limit, expected.limit);
}

INSTANTIATE_TEST_SUITE_P(
    Form, MeasuredSizeForm,
    testing::Values(
        FormCase{"AllThree", {"19.97", "47,03", "１４．０２", "", "请选择类型"}, asked(199700, 470300, 140200), ""},
        FormCase{"BlankSizesNotCompared",
                 {"  ", "47", "", "0.5", "请选择类型"},
                 asked(std::nullopt, 470000, std::nullopt, 5000),
                 ""},
        FormCase{"TypeGiven",
                 {"20", "", "", "0.3", "深沟球轴承"},
                 asked(200000, std::nullopt, std::nullopt, 3000, "深沟球轴承"),
                 ""},
        FormCase{"NoSize", {"", " ", "", "0.3", "请选择类型"}, std::nullopt, "请至少输入内径、外径、厚度中的一项"},
        FormCase{"InnerNotANumber", {"2O", "47", "14", "", "请选择类型"}, std::nullopt, "内径不是数字：2O"},
        FormCase{"OuterNotANumber", {"20", "47mm", "14", "", "请选择类型"}, std::nullopt, "外径不是数字：47mm"},
        FormCase{"ThicknessNegative", {"20", "", "-14", "", "请选择类型"}, std::nullopt, "厚度不是数字：-14"},
        FormCase{
            "ToleranceNotANumber", {"20", "", "", "约0.3", "请选择类型"}, std::nullopt, "允许偏差不是数字：约0.3"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MeasuredSizeTexts, CountDeviationAndTypeEntries)
{
    EXPECT_EQ(measuredCountText(5, 5), "共找到5条记录");
    EXPECT_EQ(measuredCountText(0, 0), "共找到0条记录");
    EXPECT_EQ(measuredCountText(1502, 200), "共找到1502条记录，显示最近的200条");
    EXPECT_EQ(deviationText(0), "0");
    EXPECT_EQ(deviationText(300), "0.03");
    EXPECT_EQ(deviationText(12500), "1.25");
    EXPECT_EQ(deviationText(1), "0.0001");
    EXPECT_EQ(deviationText(20000), "2");
    EXPECT_EQ(measuredTypeEntries({"请选择轴承类型", "深沟球轴承", "关节轴承"}),
              (std::vector<std::string>{"请选择类型", "深沟球轴承", "关节轴承"}));
    EXPECT_EQ(measuredTypeEntries({}), std::vector<std::string>{"请选择类型"});
}

} // namespace
} // namespace vantorel
