#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"
#include "catalogue/server/server_connection.h"
#include "tests/support/pg_test_server.h"
#include "tests/support/server_catalogue_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace vantorel {
namespace {

using testing::HasSubstr;
using testing::Not;

// A server of its own per test: several tests stop it.
class ServerFaults : public testing::Test {
protected:
    void SetUp() override
    {
        VANTOREL_SKIP_WITHOUT_POSTGRESQL();
        server_ = std::make_unique<test::PgTestServer>();
        test::pushRows(*server_, test::smallCatalogueRows());
    }

    [[nodiscard]] Result<SearchOutcome, CatalogueError> search(CatalogueStore& store, const std::string& model = "62")
    {
        SearchCriteria criteria;
        criteria.modelNumber = model;
        return searchCatalogue(criteria, store);
    }

    std::unique_ptr<test::PgTestServer> server_;
};

TEST_F(ServerFaults, ServerDownIsReportedAtOnceAndNamesTheServer)
{
    server_->stop();
    CatalogueStore store(test::serverAddress(*server_));
    const auto outcome = search(store);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().kind, CatalogueErrorKind::ServerUnavailable);
    EXPECT_THAT(outcome.error().message(), HasSubstr("postgresql://postgres@"));
    EXPECT_THAT(outcome.error().message(), Not(HasSubstr(test::PgTestServer::kPassword)));
}

TEST_F(ServerFaults, StoppedAndRestartedBetweenTwoSearchesTheNextSearchReconnects)
{
    CatalogueStore store(test::serverAddress(*server_));
    ASSERT_TRUE(search(store).ok());
    server_->stop();
    const auto down = search(store);
    ASSERT_FALSE(down.ok());
    EXPECT_EQ(down.error().kind, CatalogueErrorKind::ServerUnavailable);
    server_->start();
    const auto back = search(store);
    ASSERT_TRUE(back.ok()) << back.error().message();
    EXPECT_EQ(back->status, "共搜索到9条记录");
}

TEST_F(ServerFaults, ConnectionLostBetweenTwoSearchesIsMendedWithinTheSearch)
{
    CatalogueStore store(test::serverAddress(*server_));
    const auto before = search(store);
    ASSERT_TRUE(before.ok());
    server_->stop();
    server_->start();
    const auto after = search(store);
    ASSERT_TRUE(after.ok()) << after.error().message();
    EXPECT_EQ(after->status, before->status);
    // A result taken before the restart still reads its rows, over the new connection.
    EXPECT_EQ(before->fuzzy.row(0), after->fuzzy.row(0));
}

struct LoginCase {
    const char* name;
    bool passwordInUrl;
    const char* setting;  // the [catalogue] password
    const char* passFile; // the content of PGPASSFILE's file, or null for none
    bool accepted;
};

void PrintTo(const LoginCase& param, std::ostream* out)
{
    *out << param.name;
}

class Login : public ServerFaults, public testing::WithParamInterface<LoginCase> {};

TEST_P(Login, TakesThePasswordFromTheUrlThePassFileOrTheSetting)
{
    const auto& param = GetParam();
    test::TempFolder home;
    const auto passFile = home / "pgpass";
    if (param.passFile != nullptr) {
        std::ofstream(passFile) << param.passFile << '\n';
        std::filesystem::permissions(passFile,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // libpq reads the file PGPASSFILE names; one that is absent gives no password.
    ::setenv("PGPASSFILE", passFile.c_str(), 1);
    CatalogueStore store(
        ServerAddress{server_->url(test::PgTestServer::kDatabase, param.passwordInUrl), param.setting});
    const auto outcome = search(store);
    ::unsetenv("PGPASSFILE");
    EXPECT_EQ(outcome.ok(), param.accepted) << (outcome.ok() ? "" : outcome.error().message());
    if (!outcome.ok()) {
        EXPECT_EQ(outcome.error().kind, CatalogueErrorKind::LoginRefused);
        EXPECT_THAT(outcome.error().message(), Not(HasSubstr(test::PgTestServer::kPassword)));
        EXPECT_THAT(outcome.error().message(), Not(HasSubstr("wrong-one")));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Login,
                         testing::Values(LoginCase{"FromTheUrl", true, "", nullptr, true},
                                         LoginCase{"FromThePassFile", false, "", "*:*:*:postgres:Srv-Pass#16", true},
                                         LoginCase{"FromTheSetting", false, "Srv-Pass#16", nullptr, true},
                                         LoginCase{"PassFileBeforeAWrongSetting", false, "wrong-one",
                                                   "*:*:*:postgres:Srv-Pass#16", true},
                                         LoginCase{"UrlBeforeAWrongSetting", true, "wrong-one", nullptr, true},
                                         LoginCase{"WrongSetting", false, "wrong-one", nullptr, false},
                                         LoginCase{"WrongPassFile", false, "", "*:*:*:postgres:wrong-one", false},
                                         LoginCase{"NoPasswordAnywhere", false, "", nullptr, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ServerFaults, MissingDatabaseIsNamed)
{
    CatalogueStore store(ServerAddress{server_->url("nonesuch"), test::PgTestServer::kPassword});
    const auto outcome = search(store);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().kind, CatalogueErrorKind::NoDatabase);
    EXPECT_THAT(outcome.error().message(), HasSubstr("nonesuch"));
}

TEST_F(ServerFaults, MissingTableAndMissingColumnAreNamed)
{
    ASSERT_TRUE(server_->psql("ALTER TABLE bearing DROP COLUMN houdu"));
    CatalogueStore store(test::serverAddress(*server_));
    const auto noColumn = search(store);
    ASSERT_FALSE(noColumn.ok());
    EXPECT_EQ(noColumn.error().kind, CatalogueErrorKind::MissingColumn);
    ASSERT_TRUE(server_->psql("DROP TABLE bearing"));
    const auto noTable = search(store);
    ASSERT_FALSE(noTable.ok());
    EXPECT_EQ(noTable.error().kind, CatalogueErrorKind::NoBearingTable);
}

TEST_F(ServerFaults, AUrlOfAnotherKindIsRefusedBeforeAnyConnection)
{
    CatalogueStore store(ServerAddress{"mysql://desk:s3cret@localhost/parts", ""});
    const auto outcome = search(store);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().kind, CatalogueErrorKind::BadServerUrl);
    EXPECT_THAT(outcome.error().message(), Not(HasSubstr("s3cret")));
}

TEST_F(ServerFaults, ACatalogueWithoutDesignationKeysAsksForAPushInsteadOfGuessing)
{
    // As a catalogue pushed before the keys came with it.
    ASSERT_TRUE(server_->psql("DROP TABLE bearing_key"));
    CatalogueStore store(test::serverAddress(*server_));
    SearchCriteria criteria;
    criteria.modelNumber = "6204 2rs";
    const auto tolerant = searchCatalogue(criteria, store, ModelMatching::Tolerant);
    ASSERT_FALSE(tolerant.ok());
    EXPECT_EQ(tolerant.error().kind, CatalogueErrorKind::QueryFailed);
    EXPECT_THAT(tolerant.error().message(), HasSubstr("no designation keys: push the catalogue again"));
    MeasuredQuery measured;
    measured.inner = 20 * kUnitsPerMillimetre;
    const auto near = store.findNear(measured);
    ASSERT_TRUE(near.ok()) << near.error().message(); // it reads the rows only
    EXPECT_GT(near->count, 0u);
    EXPECT_TRUE(search(store).ok()); // the store goes on
}

TEST_F(ServerFaults, DeskSessionsOnlyReadTheLoaderWrites)
{
    auto desk = connectToServer(test::serverAddress(*server_), ServerRole::Desk);
    ASSERT_TRUE(desk.ok()) << desk.error().message();
    PgResult shown(PQexec(desk.value().get(), "SHOW default_transaction_read_only"));
    EXPECT_STREQ(PQgetvalue(shown.get(), 0, 0), "on");
    PgResult written(PQexec(desk.value().get(), "DELETE FROM bearing"));
    EXPECT_EQ(PQresultStatus(written.get()), PGRES_FATAL_ERROR);
    EXPECT_EQ(pgState(written.get()), "25006"); // read_only_sql_transaction

    auto loader = connectToServer(test::serverAddress(*server_), ServerRole::Loader);
    ASSERT_TRUE(loader.ok());
    PgResult loaderShown(PQexec(loader.value().get(), "SHOW default_transaction_read_only"));
    EXPECT_STREQ(PQgetvalue(loaderShown.get(), 0, 0), "off");
}

} // namespace
} // namespace vantorel
