// vantorel-catalogue decode, run as the built binary.
#include "tests/support/run_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantorel {
namespace {

using testing::HasSubstr;

const std::filesystem::path kTool = VANTOREL_CATALOGUE_TOOL;

test::ProcessOutput decode(const std::vector<std::string>& args)
{
    std::vector<std::string> command{"decode"};
    command.insert(command.end(), args.begin(), args.end());
    return test::runProcess(kTool, command);
}

struct JsonCase {
    const char* name;
    const char* input;
    const char* json;
};

class DecodeJson : public testing::TestWithParam<JsonCase> {};

TEST_P(DecodeJson, PrintsOneObject)
{
    const auto result = decode({GetParam().input});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, std::string(GetParam().json) + "\n");
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Designations, DecodeJson,
    testing::Values(JsonCase{"MakersStyle", "6204-2RSH/C3",
                             R"({"input":"6204-2RSH/C3","recognised":true,"designation":"6204-2RS/C3","old":null,)"
                             R"("type":"深沟球轴承","inner":20,"outer":47,"thickness":14,"maker":"SKF","parts":[)"
                             R"({"code":"6","kind":"type","meaning":"深沟球轴承"},)"
                             R"({"code":"2","kind":"series","meaning":"尺寸系列(0)2"},)"
                             R"({"code":"04","kind":"bore","meaning":"内径20mm"},)"
                             R"({"code":"2RSH","kind":"suffix","meaning":"两面接触式橡胶密封"},)"
                             R"({"code":"C3","kind":"suffix","meaning":"C3径向游隙"}],"unknown":[]})"},
                    JsonCase{"OldSystem", "180204",
                             R"({"input":"180204","recognised":true,"designation":"6204-2RS","old":"180204",)"
                             R"("type":"深沟球轴承","inner":20,"outer":47,"thickness":14,"maker":null,"parts":[)"
                             R"({"code":"18","kind":"suffix","meaning":"两面接触式橡胶密封"},)"
                             R"({"code":"0","kind":"type","meaning":"深沟球轴承"},)"
                             R"({"code":"2","kind":"series","meaning":"直径系列：轻系列"},)"
                             R"({"code":"04","kind":"bore","meaning":"内径20mm"}],"unknown":[]})"},
                    JsonCase{"TaperedWidthIsT", "30205",
                             R"({"input":"30205","recognised":true,"designation":"30205","old":"7205E",)"
                             R"("type":"圆锥滚子轴承","inner":25,"outer":52,"thickness":16.25,"maker":null,"parts":[)"
                             R"({"code":"3","kind":"type","meaning":"圆锥滚子轴承，单列"},)"
                             R"({"code":"02","kind":"series","meaning":"尺寸系列02"},)"
                             R"({"code":"05","kind":"bore","meaning":"内径25mm"}],"unknown":[]})"},
                    JsonCase{"UnknownCode", "6204-2RS/XQ",
                             R"({"input":"6204-2RS/XQ","recognised":true,"designation":null,"old":null,)"
                             R"("type":"深沟球轴承","inner":20,"outer":47,"thickness":14,"maker":null,"parts":[)"
                             R"({"code":"6","kind":"type","meaning":"深沟球轴承"},)"
                             R"({"code":"2","kind":"series","meaning":"尺寸系列(0)2"},)"
                             R"({"code":"04","kind":"bore","meaning":"内径20mm"},)"
                             R"({"code":"2RS","kind":"suffix","meaning":"两面接触式橡胶密封"}],"unknown":["XQ"]})"},
                    JsonCase{
                        "Junk", "hello",
                        R"({"input":"hello","recognised":false,"designation":null,"old":null,"type":null,)"
                        R"("inner":null,"outer":null,"thickness":null,"maker":null,"parts":[],"unknown":["HELLO"]})"},
                    JsonCase{"NotUtf8", "62\xff",
                             "{\"input\":\"62\xEF\xBF\xBD\","
                             R"("recognised":false,"designation":null,"old":null,"type":null,)"
                             R"("inner":null,"outer":null,"thickness":null,"maker":null,"parts":[],"unknown":[]})"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DecodeText, ShowsTheSameInChineseLines)
{
    const auto result = decode({"22210", "--format", "text"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "型号：22210\n"
                          "类型：调心滚子轴承\n"
                          "新型号：22210\n"
                          "旧型号：3510\n"
                          "内径：50 mm　外径：90 mm　厚度：23 mm\n"
                          "厂家：未定\n"
                          "  2\t类型代号\t调心滚子轴承\n"
                          "  22\t尺寸系列代号\t尺寸系列22\n"
                          "  10\t内径代号\t内径50mm\n");
}

TEST(DecodeText, SaysWhenNothingIsRecognised)
{
    const auto result = decode({"--format=text", "hello"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "型号：hello\n不是可识别的轴承型号\n");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class DecodeUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(DecodeUsage, ExitsWithTwo)
{
    const auto result = decode(GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Usage, DecodeUsage,
    testing::Values(UsageCase{"NoText", {}, "decode needs the designation"},
                    UsageCase{"OnlyTheFormat", {"--format", "json"}, "decode needs the designation"},
                    UsageCase{"TwoTexts", {"6204", "6205"}, "unexpected argument: 6205"},
                    UsageCase{"OtherFormat", {"6204", "--format", "tsv"}, "--format must be json or text"},
                    UsageCase{"UnknownOption", {"6204", "--model", "x"}, "unknown option for decode"}),
    [](const auto& test) { return std::string(test.param.name); });

// A designation that starts like an option is given after "--".
TEST(DecodeOperand, AfterTheEndOfOptions)
{
    const auto result = decode({"--", "-h"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr(R"("input":"-h","recognised":false)"));
}

} // namespace
} // namespace vantorel
