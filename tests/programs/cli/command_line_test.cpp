// The command line itself: help, usage errors, the output path, the password's source, standard output.
#include "common/text_file.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace vantorel {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::filesystem::path kTool = VANTOREL_CATALOGUE_TOOL;

// A folder with a catalogue, its CSV and a password file; "@name" in an argument list stands for a file
// in it.
class CommandLine : public testing::Test {
protected:
    void SetUp() override
    {
        test::buildSmallCatalogue(file("db1.lcz"));
        std::filesystem::copy_file(test::testDataFolder() / "small_catalogue.csv", file("small.csv"));
        std::ofstream(file("password.txt")) << test::kTestPassword << "\n";
    }

    [[nodiscard]] std::filesystem::path file(const std::string& name) const { return folder_ / name; }

    test::ProcessOutput tool(std::vector<std::string> args) const
    {
        for (auto& arg : args)
            if (arg.starts_with("@"))
                arg = file(arg.substr(1)).string();
        return test::runProcess(kTool, args);
    }

    // Runs the tool through the shell with its standard output sent to `sink`.
    test::ProcessOutput toolInto(const std::string& sink, const std::vector<std::string>& args) const
    {
        std::string command = "exec \"$0\"";
        for (std::size_t i = 0; i < args.size(); ++i)
            command += " \"$" + std::to_string(i + 1) + "\"";
        command += " > " + sink;
        std::vector<std::string> shellArgs{"-c", command, kTool.string()};
        for (const auto& arg : args)
            shellArgs.push_back(arg.starts_with("@") ? file(arg.substr(1)).string() : arg);
        return test::runProcess("/bin/sh", shellArgs);
    }

    test::TempFolder folder_;
};

struct HelpCase {
    const char* name;
    std::vector<std::string> args;
};

class Help : public CommandLine, public testing::WithParamInterface<HelpCase> {};

TEST_P(Help, PrintsUsageOnStandardOutput)
{
    const auto result = tool(GetParam().args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("usage: vantorel-catalogue build --csv FILE --out FILE"));
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cli, Help,
                         testing::Values(HelpCase{"ShortH", {"-h"}}, HelpCase{"LongHelp", {"--help"}},
                                         HelpCase{"BuildHelp", {"build", "--help"}},
                                         HelpCase{"SearchShortH", {"search", "--model", "62", "-h"}},
                                         HelpCase{"ImportJetHelp", {"import-jet", "--help"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandLine, VersionIsPrinted)
{
    const auto result = tool({"--version"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "vantorel-catalogue " VANTOREL_VERSION "\n");
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* err;
};

class Refused : public CommandLine, public testing::WithParamInterface<RefusalCase> {};

// Each refusal names its problem, comes before any work and leaves every file as it was.
TEST_P(Refused, WithItsExitCodeAndNothingChanged)
{
    std::filesystem::create_symlink(file("nowhere.lcz"), file("dangling.lcz"));
    std::filesystem::create_symlink(file("db1.lcz"), file("link-to-db1.lcz"));
    std::filesystem::create_hard_link(file("small.csv"), file("hard-link.csv"));
    const auto catalogueBefore = readTextFile(file("db1.lcz")).value();
    const auto csvBefore = readTextFile(file("small.csv")).value();
    const auto filesBefore = std::distance(std::filesystem::directory_iterator(folder_.path()), {});

    const auto result = tool(GetParam().args);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    EXPECT_THAT(result.err, HasSubstr(GetParam().err));
    EXPECT_THAT(result.err, Not(HasSubstr(test::kTestPassword)));
    EXPECT_EQ(readTextFile(file("db1.lcz")).value(), catalogueBefore);
    EXPECT_EQ(readTextFile(file("small.csv")).value(), csvBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), filesBefore);
    EXPECT_FALSE(std::filesystem::exists(file("nowhere.lcz")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Refused,
    testing::Values(RefusalCase{"FlagWithValue",
                                {"build", "--csv", "@small.csv", "--out", "@new.lcz", "--password-file",
                                 "@password.txt", "--force=yes"},
                                2,
                                "--force takes no value: --force=yes"},
                    RefusalCase{"RepeatedOption",
                                {"search", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--model",
                                 "62", "--model", "6204"},
                                2,
                                "--model is given more than once"},
                    RefusalCase{"RepeatedFlag",
                                {"export", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--out",
                                 "@x.csv", "--force", "--force"},
                                2,
                                "--force is given more than once"},
                    RefusalCase{"EmptyOut",
                                {"export", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--out", ""},
                                2,
                                "--out: the path is empty"},
                    RefusalCase{"EmptyCatalogue",
                                {"info", "--catalogue=", "--password-file", "@password.txt"},
                                2,
                                "--catalogue: the path is empty"},
                    RefusalCase{
                        "DanglingSymlinkOut",
                        {"build", "--csv", "@small.csv", "--out", "@dangling.lcz", "--password-file", "@password.txt"},
                        1,
                        "dangling.lcz: a symbolic link to a file that does not exist"},
                    RefusalCase{"DanglingSymlinkOutForced",
                                {"export", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--out",
                                 "@dangling.lcz", "--force"},
                                1,
                                "dangling.lcz: a symbolic link to a file that does not exist"},
                    RefusalCase{"ExportOverItsCatalogue",
                                {"export", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--out",
                                 "@db1.lcz", "--force"},
                                1,
                                "db1.lcz: the output would replace the command's own input"},
                    RefusalCase{"ExportOverALinkToItsCatalogue",
                                {"export", "--catalogue", "@link-to-db1.lcz", "--password-file", "@password.txt",
                                 "--out", "@db1.lcz", "--force"},
                                1,
                                "the output would replace the command's own input"},
                    RefusalCase{"ExportOverItsPasswordFile",
                                {"export", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--out",
                                 "@password.txt", "--force"},
                                1,
                                "the output would replace the command's own input"},
                    RefusalCase{"BuildOverItsCsv",
                                {"build", "--csv", "@small.csv", "--out", "@small.csv", "--password-file",
                                 "@password.txt", "--force"},
                                1,
                                "small.csv: the output would replace the command's own input"},
                    RefusalCase{"BuildOverAHardLinkOfItsCsv",
                                {"build", "--csv", "@hard-link.csv", "--out", "@small.csv", "--password-file",
                                 "@password.txt", "--force"},
                                1,
                                "the output would replace the command's own input"},
                    RefusalCase{"ImportJetOverItsInput",
                                {"import-jet", "--jet", "@db1.lcz", "--out", "@db1.lcz", "--password-file",
                                 "@password.txt", "--force"},
                                1,
                                "db1.lcz: the output would replace the command's own input"},
                    RefusalCase{"MissingPasswordFileInBuild",
                                {"build", "--csv", "@small.csv", "--out", "@new.lcz", "--password-file", "@absent.txt"},
                                1,
                                "absent.txt: the file does not exist"},
                    RefusalCase{"MissingPasswordFileInSearch",
                                {"search", "--catalogue", "@db1.lcz", "--password-file", "@absent.txt"},
                                1,
                                "absent.txt: the file does not exist"},
                    RefusalCase{"MissingPasswordFileInExport",
                                {"export", "--catalogue", "@db1.lcz", "--password-file", "@absent.txt"},
                                1,
                                "absent.txt: the file does not exist"},
                    RefusalCase{"MissingPasswordFileInInfo",
                                {"info", "--catalogue", "@db1.lcz", "--password-file", "@absent.txt"},
                                1,
                                "absent.txt: the file does not exist"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandLine, AKindThatNamesNoColumnWarnsThatTheModelNumberIsNotUsed)
{
    const auto result = tool({"search", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--kind", "型号",
                              "--model", "6204", "--format", "tsv"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "vantorel-catalogue: warning: --kind 型号 is not 参照型号, 新型号 or 旧型号; the model "
                          "number is not used\n");
    // The outcome stays as it is: the model number is no criterion, so the whole catalogue is listed.
    EXPECT_THAT(result.out, HasSubstr("status\t共搜索到22条记录\n"));

    const auto known = tool({"search", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--kind",
                             "旧型号", "--model", "204", "--format", "tsv"});
    EXPECT_EQ(known.exitCode, 0) << known.err;
    EXPECT_EQ(known.err, "");
}

struct PasswordFileCase {
    const char* name;
    std::string content;
};

class PasswordFile : public CommandLine, public testing::WithParamInterface<PasswordFileCase> {};

TEST_P(PasswordFile, AsNotepadSavesItOpensTheCatalogue)
{
    std::ofstream(file("saved.txt"), std::ios::binary) << GetParam().content;
    const auto result = tool({"search", "--catalogue", "@db1.lcz", "--password-file", "@saved.txt", "--model", "6204"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("共搜索到"));
}

INSTANTIATE_TEST_SUITE_P(Cli, PasswordFile,
                         testing::Values(PasswordFileCase{"Plain", std::string(test::kTestPassword) + "\n"},
                                         PasswordFileCase{"NoLineBreak", test::kTestPassword},
                                         PasswordFileCase{"Crlf", std::string(test::kTestPassword) + "\r\n"},
                                         PasswordFileCase{"BomAndCrlf",
                                                          "\xEF\xBB\xBF" + std::string(test::kTestPassword) + "\r\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandLine, AMalformedPasswordIsBlamedOnItsSource)
{
    std::ofstream(file("short.txt")) << "short\n";
    const auto fromFile = tool({"search", "--catalogue", "@db1.lcz", "--password-file", "@short.txt"});
    EXPECT_EQ(fromFile.exitCode, 1);
    EXPECT_THAT(fromFile.err, HasSubstr("short.txt: the password on its first line must be 13 printable ASCII "
                                        "characters"));
    EXPECT_THAT(fromFile.err, Not(HasSubstr("setting")));

    test::TempFolder app;
    test::layOutAppFolder(app.path());
    std::ofstream(app / "vantorel.ini") << "[catalogue]\npassword = short\n";
    // Without --password-file the tool reads vantorel.ini beside itself: a copy of it in the folder.
    std::filesystem::copy_file(kTool, app / "vantorel-catalogue");
    std::filesystem::permissions(app / "vantorel-catalogue", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const auto malformed = test::runProcess(app / "vantorel-catalogue", {"info"});
    EXPECT_EQ(malformed.exitCode, 1);
    EXPECT_THAT(malformed.err, HasSubstr("vantorel.ini: the [catalogue] password setting must be 13 printable ASCII "
                                         "characters"));

    std::ofstream(app / "vantorel.ini") << "[company]\nphone = 1\n";
    const auto missing = test::runProcess(app / "vantorel-catalogue", {"info"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err, HasSubstr("vantorel.ini: the [catalogue] password setting is missing"));
}

struct FullOutputCase {
    const char* name;
    std::vector<std::string> args;
};

class FullOutput : public CommandLine, public testing::WithParamInterface<FullOutputCase> {};

// A standard output that cannot take the output is a failure, never a cut output with success.
TEST_P(FullOutput, ExitsOneWithAMessage)
{
    const auto result = toolInto("/dev/full", GetParam().args);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_THAT(result.err, HasSubstr("vantorel-catalogue: standard output: cannot be written (No space left on "
                                      "device)"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FullOutput,
    testing::Values(
        FullOutputCase{"Export", {"export", "--catalogue", "@db1.lcz", "--password-file", "@password.txt"}},
        FullOutputCase{"SearchJson", {"search", "--catalogue", "@db1.lcz", "--password-file", "@password.txt"}},
        FullOutputCase{"SearchTsv",
                       {"search", "--catalogue", "@db1.lcz", "--password-file", "@password.txt", "--format", "tsv"}},
        FullOutputCase{"Info", {"info", "--catalogue", "@db1.lcz", "--password-file", "@password.txt"}},
        FullOutputCase{"Help", {"--help"}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel

namespace vantorel {
namespace {

struct SyncCase {
    const char* name;
    bool replace;
};

class BuildSync : public CommandLine, public testing::WithParamInterface<SyncCase> {};

// A completed build survives a power cut: the new file is synced, put in place, and then its folder is
// synced so that the rename itself is on the disk. Watched with strace.
TEST_P(BuildSync, SyncsTheFolderAfterPuttingTheFileInPlace)
{
    if (!std::filesystem::exists("/usr/bin/strace"))
        GTEST_SKIP() << "strace is not installed (scripts/install-deps.sh installs it)";
    // LeakSanitizer cannot run under ptrace; the sanitizer build's tool must not try while traced.
    std::vector<std::string> args{"-f",
                                  "-E",
                                  "ASAN_OPTIONS=detect_leaks=0",
                                  "-e",
                                  "trace=openat,rename,renameat,renameat2,link,linkat,fsync",
                                  "-o",
                                  file("trace.log").string(),
                                  kTool.string(),
                                  "build",
                                  "--csv",
                                  file("small.csv").string(),
                                  "--out",
                                  file("new.lcz").string(),
                                  "--password-file",
                                  file("password.txt").string()};
    if (GetParam().replace) {
        std::filesystem::copy_file(file("db1.lcz"), file("new.lcz"));
        args.push_back("--force");
    }
    const auto result = test::runProcess("/usr/bin/strace", args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto trace = readTextFile(file("trace.log")).value();
    const auto placed = trace.find(GetParam().replace ? "rename(" : "link(");
    ASSERT_NE(placed, std::string::npos) << trace;
    // openat(AT_FDCWD, "<folder>", O_RDONLY|O_DIRECTORY...) = N, then fsync(N), both after the rename.
    const auto opened = trace.find('"' + folder_.path().string() + "\", O_RDONLY|O_", placed);
    ASSERT_NE(opened, std::string::npos) << trace;
    const auto equals = trace.find("= ", opened);
    const auto fd = trace.substr(equals + 2, trace.find('\n', equals) - equals - 2);
    EXPECT_NE(trace.find("fsync(" + fd + ")", opened), std::string::npos) << trace;
}

INSTANTIATE_TEST_SUITE_P(Cli, BuildSync, testing::Values(SyncCase{"NewFile", false}, SyncCase{"Replacing", true}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel

namespace vantorel {
namespace {

// "6204,6204,204,20,47,14,SKF,深沟球轴承,深沟球轴承" as Notepad saves it on Chinese Windows (GBK).
const std::string kGbkCsv = "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\r\n"
                            "6204,6204,204,20,47,14,SKF,\xc9\xee\xb9\xb5\xc7\xf2\xd6\xe1\xb3\xd0,"
                            "\xc9\xee\xb9\xb5\xc7\xf2\xd6\xe1\xb3\xd0\r\n";

TEST_F(CommandLine, AGbkCsvIsRefusedWithAHintAndBuiltWithItsEncoding)
{
    std::ofstream(file("gbk.csv"), std::ios::binary) << kGbkCsv;
    const auto refused = tool({"build", "--csv", "@gbk.csv", "--out", "@gbk.lcz", "--password-file", "@password.txt"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, HasSubstr("gbk.csv: line 2: field 8 is not valid UTF-8 (nothing was written); save the "
                                       "file as UTF-8, or pass --encoding gb18030"));
    EXPECT_FALSE(std::filesystem::exists(file("gbk.lcz")));

    const auto built = tool({"build", "--csv", "@gbk.csv", "--out", "@gbk.lcz", "--password-file", "@password.txt",
                             "--encoding", "gb18030"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    const auto found = tool({"search", "--catalogue", "@gbk.lcz", "--password-file", "@password.txt", "--type",
                             "深沟球轴承", "--format", "tsv"});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    EXPECT_THAT(
        found.out,
        HasSubstr("fuzzy\t6204\t6204\t204\t20\t47\t14\tSKF\t深沟球轴承\t深沟球轴承\nstatus\t共搜索到1条记录\n"));
}

TEST_F(CommandLine, AnUnknownEncodingIsAUsageError)
{
    const auto result = tool({"build", "--csv", "@small.csv", "--out", "@new.lcz", "--password-file", "@password.txt",
                              "--encoding", "latin-1"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("--encoding must be utf-8 or gb18030"));
    EXPECT_FALSE(std::filesystem::exists(file("new.lcz")));
}

TEST_F(CommandLine, AUtf8CsvPassedAsGb18030IsNotSilentlyGarbled)
{
    // Every UTF-8 text is also some GB18030 text: the conversion refuses only what GB18030 cannot hold.
    std::ofstream(file("bad.csv"), std::ios::binary) << "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\n"
                                                     << "1,2,3,4,5,6,7,8,\xff\n";
    const auto result = tool({"build", "--csv", "@bad.csv", "--out", "@new.lcz", "--password-file", "@password.txt",
                              "--encoding", "gb18030"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("bad.csv: line 2: not GB18030 text"));
}

} // namespace
} // namespace vantorel
