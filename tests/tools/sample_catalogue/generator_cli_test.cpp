// The generator as the build runs it: row counts, byte-for-byte repeatability, exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kHeader = "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\n";

struct GeneratorRun {
    int exitCode = -1;
    std::string output;
};

GeneratorRun runGenerator(const std::string& arguments)
{
    static int runs = 0;
    const fs::path out = fs::temp_directory_path()
                         / ("vantorel-gen-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + ".csv");
    const std::string command =
        std::string("\"") + VANTOREL_SAMPLE_GEN + "\" " + arguments + " --out \"" + out.string() + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    GeneratorRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(out);
    return run;
}

// Records after the header, honouring quoted fields that may hold line breaks.
std::size_t dataRecords(const std::string& csv)
{
    std::size_t records = 0;
    bool quoted = false;
    for (char c : csv) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            ++records;
    }
    return records == 0 ? 0 : records - 1;
}

const GeneratorRun& naturalRun()
{
    static const GeneratorRun run = runGenerator("");
    return run;
}

TEST(GeneratorCli, WritesTheHeaderThenTheNaturalCatalogue)
{
    ASSERT_EQ(naturalRun().exitCode, 0);
    EXPECT_EQ(naturalRun().output.rfind(kHeader, 0), 0u);
    EXPECT_GE(dataRecords(naturalRun().output), 120000u);
}

class RowLimitTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RowLimitTest, GivesExactlyTheRowsAskedForNaturalRowsFirst)
{
    const std::size_t rows = GetParam();
    const GeneratorRun run = runGenerator("--rows " + std::to_string(rows));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(dataRecords(run.output), rows);
    const std::string& natural = naturalRun().output;
    const std::size_t shared = std::min(run.output.size(), natural.size());
    EXPECT_EQ(run.output.compare(0, shared, natural, 0, shared), 0) << "the natural rows must come first, in order";
}

INSTANTIATE_TEST_SUITE_P(Counts, RowLimitTest, ::testing::Values(0u, 1u, 1000u, 160000u, 250000u));

TEST(GeneratorCli, SameBytesOnEveryRun)
{
    const GeneratorRun first = runGenerator("--rows 250000");
    const GeneratorRun second = runGenerator("--rows 250000");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_TRUE(first.output == second.output);
    EXPECT_TRUE(runGenerator("").output == naturalRun().output);
}

struct BadCall {
    const char* name;
    const char* arguments;
    int exitCode;
};

class BadCallTest : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadCallTest, FailsWithoutOutput)
{
    const GeneratorRun run = runGenerator(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.output.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BadCallTest,
    ::testing::Values(BadCall{"UnknownFlag", "--colour", 2}, BadCall{"RowsNotANumber", "--rows 12k", 2},
                      BadCall{"RowsMissing", "--rows", 2}, BadCall{"MoreRowsThanTheFactsGive", "--rows 100000000", 1},
                      BadCall{"MissingDataFolder", "--data /nonexistent/vantorel", 1}),
    [](const ::testing::TestParamInfo<BadCall>& testInfo) { return std::string(testInfo.param.name); });

} // namespace
