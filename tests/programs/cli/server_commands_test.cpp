#include "tests/support/pg_test_server.h"
#include "tests/support/run_process.h"
#include "tests/support/server_catalogue_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace vantorel {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::filesystem::path kTool = VANTOREL_CATALOGUE_TOOL;

// The tool in an application folder of its own, whose vantorel.ini gives the server's password, and a
// server whose catalogue the tool pushed from the test CSV.
class ServerCommands : public testing::Test {
protected:
    void SetUp() override
    {
        VANTOREL_SKIP_WITHOUT_POSTGRESQL();
        server_ = std::make_unique<test::PgTestServer>();
        test::layOutAppFolder(app_.path());
        std::filesystem::copy_file(kTool, app_ / "vantorel-catalogue");
        writeSettings("");
        const auto pushed = tool({"push", "--url", server_->url(), "--csv", csv()});
        ASSERT_EQ(pushed.exitCode, 0) << pushed.err;
        ASSERT_EQ(pushed.out, "pushed 22 rows to " + displayed() + "\n");
        ASSERT_EQ(pushed.err, ""); // no progress where stderr is not a terminal
    }

    void writeSettings(const std::string& catalogueLines)
    {
        std::ofstream(app_ / "vantorel.ini") << "[catalogue]\npassword = " << test::PgTestServer::kPassword << "\n"
                                             << catalogueLines << "[web]\nhost = www.quillmar.example\n";
    }

    [[nodiscard]] test::ProcessOutput tool(const std::vector<std::string>& args) const
    {
        return test::runProcess(app_ / "vantorel-catalogue", args);
    }
    [[nodiscard]] static std::string csv() { return (test::testDataFolder() / "small_catalogue.csv").string(); }
    [[nodiscard]] std::string displayed() const
    {
        return "postgresql://postgres@:5432/vantorel?host=" + server_->socketFolder().string();
    }
    [[nodiscard]] test::ProcessOutput fileTool(std::vector<std::string> args) const
    {
        // The same command on the file built from the same CSV, with the file's key.
        std::ofstream(app_ / "key.txt") << test::kTestPassword << "\n";
        args.insert(args.end(),
                    {"--catalogue", (app_ / "db1.lcz").string(), "--password-file", (app_ / "key.txt").string()});
        return tool(args);
    }

    std::unique_ptr<test::PgTestServer> server_;
    test::TempFolder app_;
};

std::vector<std::string> sortedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(ServerCommands, SearchAndExportWithUrlGiveWhatTheFileGives)
{
    // Where the file answers from an index walk (a prefix), its rows come in model-number order; the
    // server's always come in load order. The rows are the same.
    struct Command {
        std::vector<std::string> args;
        bool sameOrder;
    };
    for (const auto& command :
         {Command{{"search", "--model", "6204-2rs", "--format", "tsv"}, false},
          Command{{"search", "--brand", "skf", "--inner", "20"}, true},
          Command{{"search", "--kind", "旧型号", "--model", "180204"}, true}, Command{{"search"}, true},
          Command{{"export"}, true}, Command{{"near", "--inner", "20", "--outer", "47", "--format", "tsv"}, true},
          Command{{"equivalents", "--model", "6204-2RS", "--format", "tsv"}, false}}) {
        auto onServer = command.args;
        onServer.insert(onServer.end(), {"--url", server_->url()});
        const auto served = tool(onServer);
        const auto filed = fileTool(command.args);
        ASSERT_EQ(served.exitCode, 0) << served.err;
        ASSERT_EQ(filed.exitCode, 0) << filed.err;
        if (command.sameOrder)
            EXPECT_EQ(served.out, filed.out) << command.args.back();
        else
            EXPECT_EQ(sortedLines(served.out), sortedLines(filed.out)) << command.args.back();
    }
}

TEST_F(ServerCommands, InfoNamesTheServerTheRowsAndTheIndexes)
{
    const auto info = tool({"info", "--url", server_->url(test::PgTestServer::kDatabase, true)});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_THAT(info.out, HasSubstr("server: " + displayed() + "\n"));
    EXPECT_THAT(info.out, HasSubstr("format: PostgreSQL server, table bearing\nrows: 22\nindexes:\n"));
    EXPECT_THAT(info.out, HasSubstr("  bearing_new_x: CREATE INDEX bearing_new_x ON public.bearing USING btree "
                                    "(lower((new_x COLLATE \"C\")) text_pattern_ops)\n"));
    EXPECT_THAT(info.out, Not(HasSubstr(test::PgTestServer::kPassword)));
}

TEST_F(ServerCommands, TheUrlSettingPointsEveryCommandAtTheServer)
{
    ASSERT_TRUE(server_->psql("DELETE FROM bearing WHERE can_x <> '30205'"));
    writeSettings("url = " + server_->url() + "\n");
    const auto search = tool({"search"});
    ASSERT_EQ(search.exitCode, 0) << search.err;
    EXPECT_THAT(search.out, HasSubstr(R"("status":"共搜索到1条记录")"));
    const auto info = tool({"info"});
    EXPECT_THAT(info.out, HasSubstr("rows: 1\n"));
    // --catalogue still names a file.
    EXPECT_THAT(fileTool({"search"}).out, HasSubstr(R"("status":"共搜索到22条记录")"));
}

TEST_F(ServerCommands, PushTakesACatalogueFileAndReplacesTheServersCatalogue)
{
    test::buildCatalogue(app_ / "other.lcz", {{"NEW-1", "NEW-1", "", "1", "2", "3", "-", "", "深沟球轴承"}});
    std::ofstream(app_ / "key.txt") << test::kTestPassword << "\n";
    const auto pushed = tool({"push", "--url", server_->url(), "--catalogue", (app_ / "other.lcz").string(),
                              "--password-file", (app_ / "key.txt").string()});
    ASSERT_EQ(pushed.exitCode, 0) << pushed.err;
    EXPECT_EQ(pushed.out, "pushed 1 rows to " + displayed() + "\n");
    EXPECT_THAT(tool({"search", "--url", server_->url()}).out, HasSubstr(R"("rows":[["NEW-1")"));
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args; // "URL" stands for the server's URL
    int exitCode;
    const char* message;
};

void PrintTo(const RefusalCase& param, std::ostream* out)
{
    *out << param.name;
}

class ServerCommandRefusals : public ServerCommands, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ServerCommandRefusals, SayWhyAndChangeNothing)
{
    auto args = GetParam().args;
    for (auto& arg : args)
        if (arg == "URL")
            arg = server_->url();
    const auto result = tool(args);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
    EXPECT_THAT(result.err, HasSubstr(GetParam().message));
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, Not(HasSubstr(test::PgTestServer::kPassword)));
    EXPECT_THAT(tool({"info", "--url", server_->url()}).out, HasSubstr("rows: 22\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ServerCommandRefusals,
    testing::Values(
        RefusalCase{"OtherScheme", {"search", "--url", "mysql://x:Srv-Pass#16@localhost/db"}, 2, "postgresql://"},
        RefusalCase{"KeywordForm", {"info", "--url", "host=/tmp dbname=x"}, 2, "must start with postgresql://"},
        RefusalCase{"UrlAndCatalogue", {"search", "--url", "URL", "--catalogue", "db1.lcz"}, 2, "not both"},
        RefusalCase{"PushWithoutUrl", {"push", "--csv", "x.csv"}, 2, "push needs --url"},
        RefusalCase{
            "PushCsvAndCatalogue", {"push", "--url", "URL", "--csv", "x.csv", "--catalogue", "y"}, 2, "not both"},
        RefusalCase{"PushMissingCsv", {"push", "--url", "URL", "--csv", "/nonexistent/x.csv"}, 1, "x.csv"},
        RefusalCase{"MissingDatabase",
                    {"search", "--url", "postgresql://postgres@/nonesuch?host=/nonexistent"},
                    3,
                    "does not answer"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ServerCommands, ServerDownExitsThreeAndNamesTheServer)
{
    server_->stop();
    const auto result = tool({"search", "--url", server_->url(test::PgTestServer::kDatabase, true)});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr(displayed() + ": the catalogue server does not answer"));
    EXPECT_THAT(result.err, Not(HasSubstr(test::PgTestServer::kPassword)));
    EXPECT_EQ(result.out, "");
    server_->start();
}

TEST_F(ServerCommands, ABadCsvPushesNothing)
{
    std::ofstream(app_ / "bad.csv") << "can_x,new_x,old_x,nei_jin,wai_jin,houdu,pingpai,cont,leixing\n1,2,3\n";
    const auto result = tool({"push", "--url", server_->url(), "--csv", (app_ / "bad.csv").string()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_THAT(result.err, HasSubstr("bad.csv: line 2"));
    EXPECT_THAT(tool({"info", "--url", server_->url()}).out, HasSubstr("rows: 22\n"));
}

} // namespace
} // namespace vantorel
