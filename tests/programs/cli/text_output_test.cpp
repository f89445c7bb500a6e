// What export and search write for values that hold control characters, and the round trip through
// export and build.
#include "catalogue/catalogue_store.h"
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

// Values a catalogue may hold that a terminal or a CSV reader would take for something else.
const std::vector<CatalogueRow> kHostileRows{
    {"ESC", "\x1b]0;title\x07\x1b[2J", "a\tb", "line\nbreak", "cr\rlf\r\n", "back\\slash", "\"q\",", " 6204 ", ""},
    {"C1",
     "a\xc2\x9b"
     "31m",
     "\x7f", "深沟球轴承", "", "", "", "", "调心滚子轴承"},
    {"", "", "", "", "", "", "", "", ""},
};

class TextOutput : public testing::Test {
protected:
    void SetUp() override { std::ofstream(folder_ / "password.txt") << test::kTestPassword << "\n"; }

    test::ProcessOutput tool(std::vector<std::string> args, const std::filesystem::path& catalogue) const
    {
        args.insert(args.begin() + 1,
                    {"--catalogue", catalogue.string(), "--password-file", (folder_ / "password.txt").string()});
        return test::runProcess(kTool, args);
    }

    test::TempFolder folder_;
};

TEST_F(TextOutput, TsvEscapesControlCharactersAndInvalidBytes)
{
    test::buildCatalogue(folder_ / "db1.lcz", {{"1", "\x1b[2J", "a\tb\\", "x\ny\rz", "\x7f",
                                                "a\xc2\x9b"
                                                "b",
                                                "\xff\xfe", "深沟", "\x01"}});
    const auto result = tool({"search", "--format", "tsv"}, folder_ / "db1.lcz");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "fuzzy\t1\t\\x1b[2J\ta\\tb\\\\\tx\\ny\\rz\t\\x7f\ta\\xc2\\x9bb\t\\xff\\xfe\t深沟\t\\x01\n"
                          "status\t共搜索到1条记录\n");
}

TEST_F(TextOutput, JsonEscapesControlCharacters)
{
    test::buildCatalogue(folder_ / "db1.lcz", {{"1", "\x1b[2J", "", "", "", "", "", "", ""}});
    const auto result = tool({"search"}, folder_ / "db1.lcz");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr(R"(["1","\u001b[2J","","","","","","",""])"));
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

TEST_F(TextOutput, ExportQuotesControlCharacters)
{
    test::buildCatalogue(folder_ / "db1.lcz", {{"1", "\x1b[2J", "a\tb", "", "", "", "", "", ""}});
    const auto result = tool({"export"}, folder_ / "db1.lcz");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\n"
                          "1,\"\x1b[2J\",\"a\tb\",,,,,,\n");
}

TEST_F(TextOutput, ACatalogueRoundTripsThroughExportAndBuild)
{
    test::buildCatalogue(folder_ / "db1.lcz", kHostileRows);
    const auto exported = tool({"export", "--out", (folder_ / "first.csv").string()}, folder_ / "db1.lcz");
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const auto built = test::runProcess(kTool, {"build", "--csv", (folder_ / "first.csv").string(), "--out",
                                                (folder_ / "again.lcz").string(), "--password-file",
                                                (folder_ / "password.txt").string()});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    const auto first = tool({"search", "--format", "tsv"}, folder_ / "db1.lcz");
    const auto again = tool({"search", "--format", "tsv"}, folder_ / "again.lcz");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_THAT(again.out, HasSubstr("共搜索到3条记录"));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true; // it reserves terabytes of address space: no limit fits
#else
constexpr bool kAddressSanitizer = false;
#endif

// The JSON of a long list is written as it is read: under a limit of address space that the rows'
// texts alone would exceed in a document held whole, the search still answers in full.
TEST_F(TextOutput, JsonOfALongListNeedsNoMemoryForTheWholeList)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "a limit of address space cannot be set under AddressSanitizer";
    std::vector<CatalogueRow> rows;
    for (int i = 0; i < 60000; ++i) {
        const auto n = std::to_string(i);
        rows.push_back({n, "6" + n, "2" + n, "20", "47", "14", "SKF", "深沟球轴承 " + n, "深沟球轴承"});
    }
    test::buildCatalogue(folder_ / "db1.lcz", rows);
    const auto result = test::runProcess(
        "/bin/sh", {"-c", "ulimit -v 100000 && exec \"$0\" search --catalogue \"$1\" --password-file \"$2\"",
                    kTool.string(), (folder_ / "db1.lcz").string(), (folder_ / "password.txt").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr(R"({"criterion_given":false,"exact":null,"fuzzy":{"count":60000,"rows":[["0",)"));
    EXPECT_THAT(result.out,
                HasSubstr(R"(["59999","659999","259999","20","47","14","SKF","深沟球轴承 59999","深沟球轴承"]]})"));
    EXPECT_THAT(result.out,
                testing::EndsWith(R"("status":"共搜索到60000条记录","fuzzy_grid":{"left":60,"top":160,"height":6500}})"
                                  "\n"));
}

struct Unexportable {
    const char* name;
    std::string value;
    const char* err;
};

class RefusesToExport : public TextOutput, public testing::WithParamInterface<Unexportable> {};

// A value that build would refuse is not exported as if it would come back.
TEST_P(RefusesToExport, AValueThatCouldNotBeBuiltBack)
{
    test::buildCatalogue(folder_ / "db1.lcz",
                         {{"1", "", "", "", "", "", "", "", ""}, {"2", "", "", "", "", "", GetParam().value, "", ""}});
    const auto result = tool({"export", "--out", (folder_ / "out.csv").string()}, folder_ / "db1.lcz");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr(GetParam().err));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RefusesToExport,
    testing::Values(Unexportable{"Nul", std::string("a\0b", 3), "row 2, column pingpai: contains a NUL character"},
                    Unexportable{"InvalidUtf8", "\xff", "row 2, column pingpai: is not valid UTF-8"}),
    [](const auto& row) { return std::string(row.param.name); });

// A named command line, for the tables of commands run on a broken catalogue.
struct CommandCase {
    const char* name;
    std::vector<std::string> args;
};

class DamagedCatalogueOutput : public TextOutput, public testing::WithParamInterface<CommandCase> {};

// The reference model number of a row that cannot be read, looked up one at a time: a block of the
// full list that meets the damaged page reads blank as a whole.
std::string firstUnreadableModel(const std::filesystem::path& file)
{
    CatalogueStore store(file, test::kTestPassword);
    for (int i = 0; i < 6000; ++i) {
        const auto row = store.run({{{CanX, Comparison::Equals, test::numbered("C", i)}}});
        if (row && row->count() == 1 && row->cell(0, CanX).empty())
            return test::numbered("C", i);
    }
    ADD_FAILURE() << "the damaged page holds no rows";
    return "C0";
}

// A page of the table overwritten: the rows on it cannot be read. The output stops there with exit 3,
// never a blank row written as data.
TEST_P(DamagedCatalogueOutput, ExitsThreeWithoutBlankRows)
{
    std::vector<CatalogueRow> rows;
    for (int i = 0; i < 6000; ++i)
        rows.push_back({test::numbered("C", i), test::numbered("6", i), "", "20", "47", "14", "SKF", "", ""});
    test::buildCatalogue(folder_ / "db1.lcz", rows);
    {
        std::fstream out(folder_ / "db1.lcz", std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(100 * 1024);
        const std::string junk(1024, '\x5a');
        out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    auto args = GetParam().args;
    for (auto& arg : args)
        if (arg == "@out")
            arg = (folder_ / "out.csv").string();
        else if (arg == "@damaged")
            arg = firstUnreadableModel(folder_ / "db1.lcz");
    const auto result = tool(args, folder_ / "db1.lcz");
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_THAT(result.err, HasSubstr("db1.lcz: the file is damaged: some rows cannot be read"));
    EXPECT_EQ(result.out.find(",,,,,,,,"), std::string::npos);
    EXPECT_EQ(result.out.find("\t\t\t\t\t\t\t\t"), std::string::npos);
    EXPECT_EQ(result.out.find(R"(["","","","","","","","",""])"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, DamagedCatalogueOutput,
    testing::Values(CommandCase{"Export", {"export"}}, CommandCase{"ExportToFile", {"export", "--out", "@out"}},
                    CommandCase{"SearchJson", {"search"}}, CommandCase{"SearchTsv", {"search", "--format", "tsv"}},
                    CommandCase{"SearchPrefix", {"search", "--model", "6", "--format", "tsv"}},
                    CommandCase{"NearJson", {"near", "--inner", "20", "--limit", "6000"}},
                    CommandCase{"NearTsv", {"near", "--inner", "20", "--limit", "6000", "--format", "tsv"}},
                    CommandCase{"EquivalentsJson", {"equivalents", "--kind", "参照型号", "--model", "@damaged"}},
                    CommandCase{"EquivalentsTsv",
                                {"equivalents", "--kind", "参照型号", "--model", "@damaged", "--format", "tsv"}}),
    [](const auto& row) { return std::string(row.param.name); });

class CutCatalogue : public TextOutput, public testing::WithParamInterface<CommandCase> {};

// A catalogue cut short (a copy that stopped half way): one plain line, without SQLite's own words.
TEST_P(CutCatalogue, GivesOnePlainMessage)
{
    std::vector<CatalogueRow> rows;
    for (int i = 0; i < 6000; ++i)
        rows.push_back({test::numbered("C", i), test::numbered("6", i), "", "20", "47", "14", "SKF", "", ""});
    const auto file = folder_ / "db1.lcz";
    test::buildCatalogue(file, rows);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 4 / 1024 * 1024);
    const auto result = tool(GetParam().args, file);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.err, "vantorel-catalogue: " + file.string() + ": the file is damaged: some rows cannot be read\n");
}

INSTANTIATE_TEST_SUITE_P(Cli, CutCatalogue,
                         testing::Values(CommandCase{"SearchModel", {"search", "--model", "62"}},
                                         CommandCase{"FullList", {"search"}}, CommandCase{"Export", {"export"}},
                                         CommandCase{"Info", {"info"}}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
