#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace vantorel {
namespace {

using testing::HasSubstr;

const std::filesystem::path kTool = VANTOREL_CATALOGUE_TOOL;

const std::string kDeepGroove = R"("20","47","14")";
const std::string k6204 = R"(["6204","6204","204",)" + kDeepGroove + R"(,"SKF","深沟球轴承，开式","深沟球轴承"])";
const std::string kRsh =
    R"(["6204-2RSH","6204-2RS","180204",)" + kDeepGroove + R"(,"SKF","深沟球轴承，两面密封","深沟球轴承"])";
const std::string kRsr =
    R"(["6204-2RSR","6204-2RS","180204",)" + kDeepGroove + R"(,"FAG","深沟球轴承，两面密封","深沟球轴承"])";
const std::string kDdu =
    R"(["6204DDU","6204-2RS","180204",)" + kDeepGroove + R"(,"NSK","深沟球轴承，两面密封","深沟球轴承"])";
const std::string kZz =
    R"(["6204ZZ","6204-2Z","80204",)" + kDeepGroove + R"(,"NSK","深沟球轴承，两面防尘盖","深沟球轴承"])";

// The small test catalogue built by the tool itself; every command runs against it.
class LookupCommands : public testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(folder_ / "password.txt") << test::kTestPassword << "\n";
        const auto built = test::runProcess(
            kTool, {"build", "--csv", (test::testDataFolder() / "small_catalogue.csv").string(), "--out",
                    (folder_ / "db1.lcz").string(), "--password-file", (folder_ / "password.txt").string()});
        ASSERT_EQ(built.exitCode, 0) << built.err;
    }

    test::ProcessOutput run(const std::string& command, std::vector<std::string> args)
    {
        args.insert(args.begin(), {command, "--catalogue", (folder_ / "db1.lcz").string(), "--password-file",
                                   (folder_ / "password.txt").string()});
        return test::runProcess(kTool, args);
    }

    test::TempFolder folder_;
};

struct CommandCase {
    const char* name;
    const char* command;
    std::vector<std::string> args;
    std::string out;
};

class LookupOutput : public LookupCommands, public testing::WithParamInterface<CommandCase> {};

TEST_P(LookupOutput, PrintsWhatWasFound)
{
    const auto result = run(GetParam().command, GetParam().args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().out);
}

std::string searchJson(const std::string& exactRows, std::size_t exactCount, const std::string& fuzzyRows,
                       std::size_t fuzzyCount, const std::string& grid)
{
    return R"({"criterion_given":true,"exact":{"count":)" + std::to_string(exactCount) + R"(,"rows":[)" + exactRows
           + R"(]},"fuzzy":{"count":)" + std::to_string(fuzzyCount) + R"(,"rows":[)" + fuzzyRows
           + R"(]},"status":"共搜索到)" + std::to_string(fuzzyCount) + R"(条记录","fuzzy_grid":)" + grid + "}\n";
}

const std::string kLowered = R"({"left":60,"top":3000,"height":3615})";
const std::string kRaised = R"({"left":60,"top":160,"height":6500})";

INSTANTIATE_TEST_SUITE_P(
    Cli, LookupOutput,
    testing::Values(
        CommandCase{"TolerantFullWidth",
                    "search",
                    {"--model", "６２０４－２ｒｓ", "--tolerant"},
                    searchJson(kRsh + "," + kRsr + "," + kDdu, 3, kRsh + "," + kRsr + "," + kDdu, 3, kLowered)},
        CommandCase{"TolerantWithBrand",
                    "search",
                    {"--model", "62042RS", "--brand", "nsk", "--tolerant"},
                    searchJson(kDdu, 1, kDdu, 1, kLowered)},
        CommandCase{"TolerantPrefixOnly",
                    "search",
                    {"--model", "6204 2", "--tolerant"},
                    searchJson("", 0, kRsh + "," + kRsr + "," + kDdu + "," + kZz, 4, kRaised)},
        CommandCase{"PlainStaysExact", "search", {"--model", "62042RS"}, searchJson("", 0, "", 0, kRaised)},
        CommandCase{"NearWornBearing",
                    "near",
                    {"--inner", "19.97", "--outer", "47.03", "--thickness", "14.02", "--brand", "nsk"},
                    R"({"count":2,"rows":[{"distance":0.03,"row":)" + kDdu + R"(},{"distance":0.03,"row":)" + kZz
                        + "}]}\n"},
        CommandCase{"NearFullWidthAndComma",
                    "near",
                    {"--thickness", "１４，０２", "--limit", "1"},
                    R"({"count":5,"rows":[{"distance":0.02,"row":)" + k6204 + "}]}\n"},
        CommandCase{
            "NearToleranceAndType",
            "near",
            {"--inner", "25.5", "--tolerance", "0.5", "--type", "圆锥滚子轴承"},
            R"({"count":1,"rows":[{"distance":0.5,"row":["30205","30205","7205E","25","52","16.25","KOYO","圆锥滚子轴承","圆锥滚子轴承"]}]})"
            "\n"},
        CommandCase{"NearNothing", "near", {"--inner", "99"}, "{\"count\":0,\"rows\":[]}\n"},
        CommandCase{"NearTsv",
                    "near",
                    {"--outer", "47.1", "--brand", "FAG", "--format", "tsv"},
                    "0.1\t6204-2RSR\t6204-2RS\t180204\t20\t47\t14\tFAG\t深沟球轴承，两面密封\t深沟球轴承\ncount\t1\n"},
        CommandCase{"EquivalentsByReference",
                    "equivalents",
                    {"--model", "6204ddu", "--kind", "参照型号"},
                    R"({"model":"6204ddu","designations":["6204-2RS"],"count":3,"rows":[)" + kRsh + "," + kRsr + ","
                        + kDdu + "]}\n"},
        CommandCase{"EquivalentsByOldNumber",
                    "equivalents",
                    {"--model", "80204", "--kind", "旧型号"},
                    R"({"model":"80204","designations":["6204-2Z"],"count":1,"rows":[)" + kZz + "]}\n"},
        CommandCase{"EquivalentsFoldAsciiCase",
                    "equivalents",
                    {"--model", "nu206e", "--format", "tsv"},
                    "designation\tNU206E\n"
                    "row\tNU206 ECP\tNU206E\t32206E\t30\t62\t16\tSKF\t圆柱滚子轴承，\"E\"型\t圆柱滚子轴承\n"
                    "row\tnu206ew\tNU206E\t32206E\t30\t62\t16\tNSK\t圆柱滚子轴承\t圆柱滚子轴承\ncount\t2\n"},
        CommandCase{"EquivalentsNone",
                    "equivalents",
                    {"--model", "6205"},
                    "{\"model\":\"6205\",\"designations\":[],\"count\":0,\"rows\":[]}\n"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusalCase {
    const char* name;
    const char* command;
    std::vector<std::string> args;
    int exitCode;
    const char* err;
};

class LookupRefuses : public LookupCommands, public testing::WithParamInterface<RefusalCase> {};

TEST_P(LookupRefuses, WithItsExitCodeAndAClearLine)
{
    const auto result = run(GetParam().command, GetParam().args);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_THAT(result.err, HasSubstr(GetParam().err));
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LookupRefuses,
    testing::Values(
        RefusalCase{"NearWithoutSize",
                    "near",
                    {"--tolerance", "1"},
                    2,
                    "give at least one of --inner, --outer and --thickness"},
        RefusalCase{"NearLetterInSize", "near", {"--inner", "2O"}, 1, "--inner must be a length in millimetres"},
        RefusalCase{"NearNegative", "near", {"--outer", "-47"}, 1, "--outer must be a length in millimetres"},
        RefusalCase{"NearTwoSeparators", "near", {"--thickness", "14.0.2"}, 1, "not \"14.0.2\""},
        RefusalCase{"NearBadTolerance",
                    "near",
                    {"--inner", "20", "--tolerance", "0.3mm"},
                    1,
                    "--tolerance must be a length in millimetres"},
        RefusalCase{"NearBadLimit", "near", {"--inner", "20", "--limit", "-1"}, 1, "--limit must be a whole number"},
        RefusalCase{"NearBadFormat", "near", {"--inner", "20", "--format", "xml"}, 2, "--format must be json or tsv"},
        RefusalCase{"EquivalentsWithoutModel", "equivalents", {}, 2, "give the model number with --model"},
        RefusalCase{"EquivalentsEmptyModel", "equivalents", {"--model", ""}, 2, "give the model number with --model"},
        RefusalCase{"EquivalentsBadKind",
                    "equivalents",
                    {"--model", "6204", "--kind", "型号"},
                    2,
                    "--kind must be 参照型号, 新型号 or 旧型号"},
        RefusalCase{"TolerantTakesNoValue", "search", {"--tolerant=yes"}, 2, "--tolerant"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
