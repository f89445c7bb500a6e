#include "catalogue/catalogue_csv.h"
#include "common/text_file.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

namespace vantorel {
namespace {

using testing::HasSubstr;

const std::filesystem::path kTool = VANTOREL_CATALOGUE_TOOL;

// A catalogue built by the tool itself from the test CSV, and the password file beside it.
class CatalogueTool : public testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(passwordFile()) << test::kTestPassword << "\n";
        const auto built = tool({"build", "--csv", (test::testDataFolder() / "small_catalogue.csv").string(), "--out",
                                 catalogue().string(), "--password-file", passwordFile().string()});
        ASSERT_EQ(built.exitCode, 0) << built.err;
        ASSERT_EQ(built.out, "built " + catalogue().string() + ": 22 rows\n");
    }

    [[nodiscard]] std::filesystem::path catalogue() const { return folder_ / "db1.lcz"; }
    [[nodiscard]] std::filesystem::path passwordFile() const { return folder_ / "password.txt"; }

    static test::ProcessOutput tool(const std::vector<std::string>& args) { return test::runProcess(kTool, args); }

    test::ProcessOutput search(std::vector<std::string> args)
    {
        args.insert(args.begin(),
                    {"search", "--catalogue", catalogue().string(), "--password-file", passwordFile().string()});
        return tool(args);
    }

    test::TempFolder folder_;
};

TEST_F(CatalogueTool, SearchPrintsTheWindowsOutcomeAsJson)
{
    const auto result = search({"--model", "30205"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string row = R"(["30205","30205","7205E","25","52","16.25","KOYO","圆锥滚子轴承","圆锥滚子轴承"])";
    EXPECT_EQ(result.out, R"({"criterion_given":true,"exact":{"count":1,"rows":[)" + row
                              + R"(]},"fuzzy":{"count":1,"rows":[)" + row
                              + R"(]},"status":"共搜索到1条记录","fuzzy_grid":{"left":60,"top":3000,"height":3615}})"
                                "\n");
}

TEST_F(CatalogueTool, FullListHasNoExactResultAndTheRaisedGrid)
{
    const auto result = search({});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr(R"({"criterion_given":false,"exact":null,"fuzzy":{"count":22,)"));
    EXPECT_THAT(result.out,
                HasSubstr(R"("status":"共搜索到22条记录","fuzzy_grid":{"left":60,"top":160,"height":6500}})"));
}

TEST_F(CatalogueTool, SearchAsTsv)
{
    const auto result = search({"--kind", "参照型号", "--model", "MULTI", "--format", "tsv"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "fuzzy\tMULTI\\nLINE\tMULTILINE\t\t1\t2\t1\t-\ta line break\\ninside\t深沟球轴承\n"
                          "status\t共搜索到1条记录\n");
}

struct HostileValue {
    const char* name;
    std::string value;
};

void PrintTo(const HostileValue& c, std::ostream* out)
{
    *out << c.name << " (" << c.value.size() << " bytes)";
}

// Whatever the values, the tool answers with an outcome or a clear error, never a crash.
class HostileValues : public CatalogueTool, public testing::WithParamInterface<HostileValue> {};

TEST_P(HostileValues, AreSearchedAsPlainText)
{
    for (const char* option : {"--model", "--brand", "--type", "--inner", "--kind"}) {
        const auto result = search({option, GetParam().value});
        EXPECT_EQ(result.exitCode, 0) << option << ": " << result.err;
        EXPECT_THAT(result.out, HasSubstr("\"status\":\"共搜索到"));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HostileValues,
                         testing::Values(HostileValue{"Empty", ""}, HostileValue{"Apostrophe", "'"},
                                         HostileValue{"Quote", "\""}, HostileValue{"Percent", "%"},
                                         HostileValue{"Underscore", "_"}, HostileValue{"SqlInjection", "' OR '1'='1"},
                                         HostileValue{"InvalidUtf8", "\xff\xfe"},
                                         HostileValue{"HundredThousandBytes", std::string(100000, 'x')},
                                         HostileValue{"LooksLikeAnOption", "--model"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CatalogueTool, ExportWritesTheCatalogueBackAsCsv)
{
    const auto result =
        tool({"export", "--catalogue", catalogue().string(), "--password-file", passwordFile().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<CatalogueRow> exported;
    const auto read = readCatalogueCsv(result.out, [&](const CatalogueRow& row) -> Result<Done> {
        exported.push_back(row);
        return Done{};
    });
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(exported, test::smallCatalogueRows());
}

TEST_F(CatalogueTool, InfoReportsRowsFormatAndIndexes)
{
    const auto result = tool({"info", "--catalogue", catalogue().string(), "--password-file", passwordFile().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("format: SQLCipher"));
    EXPECT_THAT(result.out, HasSubstr("rows: 22\n"));
    EXPECT_THAT(result.out, HasSubstr("bearing_new_x: CREATE INDEX bearing_new_x ON bearing(new_x)"));
}

TEST_F(CatalogueTool, BuildNeverOverwritesWithoutForceAndABadCsvLeavesTheOldFile)
{
    const auto before = readTextFile(catalogue()).value();
    const auto bad = folder_ / "bad.csv";
    std::ofstream(bad) << "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\n1,2,3\n";
    const std::vector<std::string> build{
        "build", "--csv", bad.string(), "--out", catalogue().string(), "--password-file", passwordFile().string()};

    const auto refused = tool(build);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, HasSubstr("already exists (use --force to replace it)"));

    auto forced = build;
    forced.push_back("--force");
    const auto failed = tool(forced);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.err, HasSubstr("line 2: expected 9 fields as in the header, found 3 (nothing was written)"));
    EXPECT_EQ(readTextFile(catalogue()).value(), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 3) << "a temporary file was left";
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* err;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name << ": vantorel-catalogue";
    for (const auto& arg : c.args)
        *out << ' ' << arg;
}

class ToolFails : public CatalogueTool, public testing::WithParamInterface<FailureCase> {};

TEST_P(ToolFails, WithItsExitCodeAndOneClearLine)
{
    auto args = GetParam().args;
    for (auto& arg : args) {
        if (arg == "@catalogue")
            arg = catalogue().string();
        if (arg == "@password")
            arg = passwordFile().string();
        if (arg == "@missing")
            arg = (folder_ / "missing.lcz").string();
        if (arg == "@wrong") {
            arg = (folder_ / "wrong.txt").string();
            std::ofstream(arg) << "WrongPass#201\n";
        }
    }
    const auto result = tool(args);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_THAT(result.err, HasSubstr(GetParam().err));
    EXPECT_THAT(result.err, testing::Not(HasSubstr(test::kTestPassword)));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ToolFails,
    testing::Values(
        FailureCase{"NoCommand", {}, 2, "usage: vantorel-catalogue build"},
        FailureCase{"UnknownCommand", {"frobnicate"}, 2, "unknown command: frobnicate"},
        FailureCase{"UnknownOption", {"search", "--colour", "red"}, 2, "unknown option for search: --colour"},
        FailureCase{"MissingValue", {"search", "--model"}, 2, "--model needs a value"},
        FailureCase{"BadFormat",
                    {"search", "--catalogue", "@catalogue", "--password-file", "@password", "--format", "xml"},
                    2,
                    "--format must be json, tsv, csv or xlsx"},
        FailureCase{"MissingCatalogue",
                    {"search", "--catalogue", "@missing", "--password-file", "@password"},
                    3,
                    "missing.lcz: the file does not exist"},
        FailureCase{"WrongPassword",
                    {"search", "--catalogue", "@catalogue", "--password-file", "@wrong"},
                    3,
                    "db1.lcz: the catalogue password does not open the file"},
        FailureCase{"BuildWithoutOut", {"build", "--csv", "x.csv"}, 2, "build needs --csv FILE and --out FILE"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CatalogueToolDefaults, UseTheCatalogueAndSettingsBesideTheProgram)
{
    test::TempFolder app;
    test::layOutAppFolder(app.path());
    std::filesystem::copy_file(kTool, app / "vantorel-catalogue");
    std::filesystem::permissions(app / "vantorel-catalogue", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const auto result = test::runProcess(app / "vantorel-catalogue", {"search", "--model", "6204", "--format", "tsv"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("exact\t6204\t6204\t204\t20\t47\t14\tSKF\t"));
    EXPECT_THAT(result.out, HasSubstr("status\t共搜索到5条记录\n"));
}

} // namespace
} // namespace vantorel

namespace vantorel {
namespace {

// import-jet against the real Access files; skipped where they are absent.
class ImportJet : public CatalogueTool {
protected:
    void SetUp() override
    {
        CatalogueTool::SetUp();
        if (!std::filesystem::exists(jet("V2000_with-password.mdb")))
            GTEST_SKIP() << "third-party Access files are absent: " << test::sharedFixturesFolder() / "jet";
        std::ofstream(jetPasswordFile()) << "password\n";
    }

    static std::string jet(const char* name) { return (test::sharedFixturesFolder() / "jet" / name).string(); }
    [[nodiscard]] std::filesystem::path jetPasswordFile() const { return folder_ / "jet-password.txt"; }
    [[nodiscard]] std::filesystem::path imported() const { return folder_ / "imported.lcz"; }

    test::ProcessOutput import(std::vector<std::string> args)
    {
        args.insert(args.begin(),
                    {"import-jet", "--out", imported().string(), "--password-file", passwordFile().string()});
        return tool(args);
    }
};

TEST_F(ImportJet, MappedTableIsSearchableAfterwards)
{
    const auto result = import({"--jet", jet("V2003_with-password.mdb"), "--jet-password-file",
                                jetPasswordFile().string(), "--table", "Table1", "--map", "new_x=Data,can_x=ID"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("3 rows"));
    const auto found = tool({"search", "--catalogue", imported().string(), "--password-file", passwordFile().string(),
                             "--model", "tw", "--format", "tsv"});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    EXPECT_EQ(found.out, "fuzzy\t2\tTwo\t\t\t\t\t\t\t\nstatus\t共搜索到1条记录\n");
}

struct ImportFailure {
    const char* name;
    const char* fixture;
    std::vector<std::string> args;
    const char* err;
};

void PrintTo(const ImportFailure& c, std::ostream* out)
{
    *out << c.name << " (" << c.fixture << ")";
}

class ImportJetFails : public ImportJet, public testing::WithParamInterface<ImportFailure> {};

TEST_P(ImportJetFails, WithExitCode3AndWritesNothing)
{
    auto args = GetParam().args;
    args.insert(args.begin(), {"--jet", GetParam().fixture[0] == '@' ? catalogue().string() : jet(GetParam().fixture)});
    for (auto& arg : args)
        if (arg == "@jet-password")
            arg = jetPasswordFile().string();
    const auto result = import(args);
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_THAT(result.err, HasSubstr(GetParam().err));
    EXPECT_THAT(result.err, testing::Not(HasSubstr("password\n")));
    EXPECT_FALSE(std::filesystem::exists(imported()));
}

INSTANTIATE_TEST_SUITE_P(
    Jet, ImportJetFails,
    testing::Values(ImportFailure{"NoPasswordGiven",
                                  "V2000_with-password.mdb",
                                  {"--table", "Table1", "--map", "new_x=Data"},
                                  "the catalogue password does not open the file"},
                    ImportFailure{"MissingTable",
                                  "V2000_with-password.mdb",
                                  {"--jet-password-file", "@jet-password"},
                                  "no table bearing"},
                    ImportFailure{"MissingMappedColumn",
                                  "V2000_with-password.mdb",
                                  {"--jet-password-file", "@jet-password", "--table", "Table1", "--map", "new_x=Nope"},
                                  "Nope"},
                    ImportFailure{"Jet3", "V1997_no-password.mdb", {}, "Jet 3"},
                    ImportFailure{"Ace", "V2010_with-password.accdb", {"--jet-password-file", "@jet-password"}, "ACE"},
                    ImportFailure{"NotAccess", "@catalogue", {}, "not a catalogue"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
