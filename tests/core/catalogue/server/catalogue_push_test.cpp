#include "catalogue/catalogue_store.h"
#include "catalogue/server/catalogue_push.h"
#include "catalogue/server/server_connection.h"
#include "catalogue/server/server_sql.h"
#include "catalogue/sql_text.h"
#include "tests/support/pg_test_server.h"
#include "tests/support/server_catalogue_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>

namespace vantorel {
namespace {

using testing::HasSubstr;

// A catalogue whose every row names it in the brand column, so a mixed result shows at once.
std::vector<CatalogueRow> catalogueNamed(const std::string& name, std::size_t rows)
{
    std::vector<CatalogueRow> out;
    for (std::size_t i = 0; i < rows; ++i) {
        const auto number = "62" + std::to_string(i);
        out.push_back({number, number, std::to_string(i), std::to_string(i % 20), std::to_string(i % 25),
                       std::to_string(i % 30), name, "", "深沟球轴承"});
    }
    return out;
}

RowFeed feedOf(const std::vector<CatalogueRow>& rows)
{
    return [&rows](const RowSink& sink) -> Result<Done> {
        for (const auto& row : rows)
            if (auto taken = sink(row); !taken)
                return taken;
        return Done{};
    };
}

class Push : public testing::Test {
protected:
    void SetUp() override
    {
        VANTOREL_SKIP_WITHOUT_POSTGRESQL();
        server_ = std::make_unique<test::PgTestServer>();
    }

    // The brands of the full list and its count, as a desk sees them now.
    std::pair<std::set<std::string>, std::size_t> seen(CatalogueStore& store)
    {
        const auto all = store.run(fullListQuery());
        EXPECT_TRUE(all.ok()) << (all.ok() ? "" : all.error().message());
        std::set<std::string> brands;
        if (!all.ok())
            return {brands, 0};
        for (std::size_t i = 0; i < all->count(); ++i)
            brands.insert(all->cell(i, Pingpai));
        return {brands, all->count()};
    }

    std::unique_ptr<test::PgTestServer> server_;
};

TEST_F(Push, ASearchDuringAPushSeesTheWholeOldOrTheWholeNewCatalogue)
{
    const auto a = catalogueNamed("A", 3000);
    const auto b = catalogueNamed("B", 5000);
    test::pushRows(*server_, a);

    std::atomic<bool> pushing = true;
    std::set<std::string> catalogues;
    std::vector<std::string> mixed;
    std::thread desk([&] {
        CatalogueStore store(test::serverAddress(*server_));
        // Until the pushes are over, and a few searches after.
        for (int after = 0; after < 3; after += pushing ? 0 : 1) {
            const auto [brands, count] = seen(store);
            const bool whole = brands.size() == 1 && count == (*brands.begin() == "A" ? a.size() : b.size());
            if (!whole)
                mixed.push_back(std::to_string(brands.size()) + " brands in " + std::to_string(count) + " rows");
            else
                catalogues.insert(*brands.begin());
        }
    });
    for (int round = 0; round < 3; ++round)
        test::pushRows(*server_, round % 2 == 0 ? b : a);
    pushing = false;
    desk.join();

    EXPECT_THAT(mixed, testing::IsEmpty());
    EXPECT_EQ(catalogues, (std::set<std::string>{"A", "B"}));
}

TEST_F(Push, AResultTakenBeforeAPushStillReadsTheCatalogueItCameFrom)
{
    test::pushRows(*server_, catalogueNamed("A", 500));
    CatalogueStore store(test::serverAddress(*server_));
    const auto before = store.run({{{NewX, Comparison::BeginsWith, "62%"}}});
    ASSERT_TRUE(before.ok());
    test::pushRows(*server_, catalogueNamed("B", 700));

    ASSERT_EQ(before->count(), 500u);
    for (const std::size_t i : {std::size_t{0}, std::size_t{250}, std::size_t{499}})
        EXPECT_EQ(before->cell(i, Pingpai), "A") << "row " << i;
    EXPECT_EQ(seen(store), (std::pair<std::set<std::string>, std::size_t>{{"B"}, 700}));
}

TEST_F(Push, TheDesignationKeysAreSwappedInWithTheirCatalogue)
{
    const auto tolerant = [](CatalogueStore& store, const std::string& key) {
        const auto found = store.run({{{NewX, Comparison::KeyBeginsWith, key}}});
        EXPECT_TRUE(found.ok()) << (found.ok() ? "" : found.error().message());
        std::set<std::string> brands;
        for (std::size_t i = 0; found.ok() && i < found->count(); ++i)
            brands.insert(found->cell(i, Pingpai));
        return std::pair{brands, found.ok() ? found->count() : 0};
    };
    test::pushRows(*server_, catalogueNamed("A", 300));
    CatalogueStore store(test::serverAddress(*server_));
    // "62" followed by 25 and 250..259 in A; B's rows go up to 19 only.
    EXPECT_EQ(tolerant(store, "6225"), (std::pair{std::set<std::string>{"A"}, std::size_t{11}}));
    test::pushRows(*server_, catalogueNamed("B", 20));
    EXPECT_EQ(tolerant(store, "6225"), (std::pair{std::set<std::string>{}, std::size_t{0}}));
    EXPECT_EQ(tolerant(store, "621"), (std::pair{std::set<std::string>{"B"}, std::size_t{11}}));

    // One key per model-number column and row; the replaced catalogue's keys wait beside it.
    std::string counts;
    ASSERT_TRUE(server_->psql("SELECT (SELECT count(*) FROM bearing_key) || ',' || "
                              "(SELECT count(*) FROM bearing_key_previous)",
                              &counts));
    EXPECT_EQ(counts, "60,900\n");
}

TEST_F(Push, TheSearchByMeasuredSizeReadsTheSizesOfTheCatalogueNowPushed)
{
    const auto near = [](CatalogueStore& store) {
        MeasuredQuery query;
        query.inner = 5 * kUnitsPerMillimetre; // every 20th row of a catalogueNamed
        const auto found = store.findNear(query);
        EXPECT_TRUE(found.ok()) << (found.ok() ? "" : found.error().message());
        std::set<std::string> brands;
        for (std::size_t i = 0; found.ok() && i < found->rows.count(); ++i)
            brands.insert(found->rows.cell(i, Pingpai));
        return std::pair{brands, found.ok() ? found->count : 0};
    };
    test::pushRows(*server_, catalogueNamed("A", 400));
    CatalogueStore store(test::serverAddress(*server_));
    EXPECT_EQ(near(store), (std::pair{std::set<std::string>{"A"}, std::size_t{20}}));
    EXPECT_EQ(near(store), (std::pair{std::set<std::string>{"A"}, std::size_t{20}})); // sizes kept
    test::pushRows(*server_, catalogueNamed("B", 100));
    EXPECT_EQ(near(store), (std::pair{std::set<std::string>{"B"}, std::size_t{5}}));
}

TEST_F(Push, AResultWhoseCatalogueWasReplacedTwiceFailsAsReplaced)
{
    // More rows than the first block, so a later block is read after the pushes.
    test::pushRows(*server_, catalogueNamed("A", 500));
    CatalogueStore store(test::serverAddress(*server_));
    const auto listed = store.run(fullListQuery());                          // a range of ids
    const auto found = store.run({{{NewX, Comparison::BeginsWith, "62%"}}}); // a list of ids
    ASSERT_TRUE(listed.ok() && found.ok());
    EXPECT_EQ(listed->cell(0, Pingpai), "A");
    test::pushRows(*server_, catalogueNamed("B", 10));
    test::pushRows(*server_, catalogueNamed("C", 10));

    for (const auto* result : {&listed.value(), &found.value()}) {
        EXPECT_EQ(result->cell(400, Pingpai), "");
        EXPECT_TRUE(result->failed());
        EXPECT_EQ(result->failure(), CatalogueErrorKind::Replaced);
    }
    EXPECT_EQ(seen(store), (std::pair<std::set<std::string>, std::size_t>{{"C"}, 10}));
}

struct FailedPushCase {
    const char* name;
    std::vector<CatalogueRow> rows;
    bool feedFails; // the reading of the rows fails halfway
    const char* reason;
};

void PrintTo(const FailedPushCase& param, std::ostream* out)
{
    *out << param.name;
}

class FailedPush : public Push, public testing::WithParamInterface<FailedPushCase> {};

TEST_P(FailedPush, LeavesTheCatalogueAsItWas)
{
    const auto& param = GetParam();
    test::pushRows(*server_, catalogueNamed("A", 100));
    const auto pushed = pushCatalogue(
        test::serverAddress(*server_),
        [&](const RowSink& sink) -> Result<Done> {
            for (const auto& row : param.rows)
                if (auto taken = sink(row); !taken)
                    return taken;
            if (param.feedFails)
                return Error{"line 3: unterminated quote"};
            return Done{};
        },
        param.rows.size());
    ASSERT_FALSE(pushed.ok());
    EXPECT_THAT(pushed.error().message, HasSubstr(param.reason));
    CatalogueStore store(test::serverAddress(*server_));
    EXPECT_EQ(seen(store), (std::pair<std::set<std::string>, std::size_t>{{"A"}, 100}));
    std::string tables;
    ASSERT_TRUE(server_->psql("SELECT string_agg(relname, ',' ORDER BY relname) FROM pg_class WHERE relkind = 'r' "
                              "AND relname LIKE 'bearing%'",
                              &tables));
    EXPECT_EQ(tables, "bearing,bearing_key\n");
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, FailedPush,
    testing::Values(FailedPushCase{"ReadingFails", catalogueNamed("B", 50), true, "line 3: unterminated quote"},
                    FailedPushCase{"NotUtf8", {{"62\xff", "", "", "", "", "", "B", "", ""}}, false, "UTF8"},
                    FailedPushCase{"Nul", {{std::string("62\0x", 4), "", "", "", "", "", "B", "", ""}}, false, "0x00"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Push, KeepsTheGrantsOfTheCatalogueItReplaces)
{
    test::pushRows(*server_, catalogueNamed("A", 10));
    ASSERT_TRUE(server_->psql("CREATE ROLE desk LOGIN PASSWORD 'desk-pw'; GRANT SELECT ON bearing TO desk"));
    test::pushRows(*server_, catalogueNamed("B", 20));
    auto url = server_->url();
    url.replace(url.find("postgres@"), 9, "desk@");
    CatalogueStore desk(ServerAddress{url, "desk-pw"});
    EXPECT_EQ(seen(desk), (std::pair<std::set<std::string>, std::size_t>{{"B"}, 20}));
}

TEST_F(Push, TextsWithTabsLineBreaksAndBackslashesArriveUnchanged)
{
    const std::vector<CatalogueRow> rows{{"A\tB", "C\nD", "E\\F", "G\rH", "\\.", "", "'", "\"", "末"}};
    test::pushRows(*server_, rows);
    CatalogueStore store(test::serverAddress(*server_));
    const auto all = store.run(fullListQuery());
    ASSERT_TRUE(all.ok());
    ASSERT_EQ(all->count(), 1u);
    EXPECT_EQ(all->row(0), rows[0]);
}

TEST_F(Push, ReportsItsProgress)
{
    const auto rows = catalogueNamed("A", 25000);
    std::vector<std::string> stages;
    std::size_t lastLoaded = 0;
    const auto pushed = pushCatalogue(test::serverAddress(*server_), feedOf(rows), rows.size(),
                                      [&](const std::string& stage, std::size_t done, std::size_t total) {
                                          if (stages.empty() || stages.back() != stage)
                                              stages.push_back(stage);
                                          if (stage == "loading") {
                                              EXPECT_EQ(total, rows.size());
                                              lastLoaded = done;
                                          }
                                      });
    ASSERT_TRUE(pushed.ok()) << pushed.error().message;
    EXPECT_EQ(pushed.value(), rows.size());
    EXPECT_EQ(lastLoaded, rows.size());
    EXPECT_EQ(stages, (std::vector<std::string>{"loading", "indexing", "swapping"}));
}

// Each search finds its rows through one of the expression indexes, never by reading the table.
struct PlanCase {
    const char* name;
    CatalogueQuery query;
    const char* index;
};

void PrintTo(const PlanCase& param, std::ostream* out)
{
    *out << param.name;
}

class ServerQueryPlan : public Push, public testing::WithParamInterface<PlanCase> {};

TEST_P(ServerQueryPlan, UsesAnExpressionIndex)
{
    test::pushRows(*server_, catalogueNamed("A", 2000));
    auto conn = connectToServer(test::serverAddress(*server_), ServerRole::Desk);
    ASSERT_TRUE(conn.ok());
    // With sequential scans priced out, a plan still reads the table only where no index fits the query.
    PgResult off(PQexec(conn.value().get(), "SET enable_seqscan = off"));
    const auto where = serverWhereClause(GetParam().query);
    std::vector<const char*> values;
    for (const auto& value : where.values)
        values.push_back(value.c_str());
    PgResult plan(PQexecParams(conn.value().get(), ("EXPLAIN SELECT id FROM bearing" + where.sql).c_str(),
                               static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    ASSERT_EQ(PQresultStatus(plan.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(plan.get());
    std::string text;
    for (int r = 0; r < PQntuples(plan.get()); ++r)
        text += std::string(PQgetvalue(plan.get(), r, 0)) + "\n";
    EXPECT_THAT(text, HasSubstr(std::string(" ") + GetParam().index + " ")) << text;
    EXPECT_THAT(text, testing::Not(HasSubstr("Seq Scan"))) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ServerQueryPlan,
    testing::Values(PlanCase{"ExactNew", {{{NewX, Comparison::Equals, "6204"}}}, "bearing_new_x"},
                    PlanCase{"PrefixNew", {{{NewX, Comparison::BeginsWith, "62%"}}}, "bearing_new_x"},
                    PlanCase{"PrefixWithBackslash", {{{NewX, Comparison::BeginsWith, "62\\%"}}}, "bearing_new_x"},
                    PlanCase{"PrefixReference", {{{CanX, Comparison::BeginsWith, "nu2%"}}}, "bearing_can_x"},
                    PlanCase{"ExactOld", {{{OldX, Comparison::Equals, "204"}}}, "bearing_old_x"},
                    PlanCase{"Brand", {{{Pingpai, Comparison::Equals, "skf"}}}, "bearing_pingpai"},
                    PlanCase{"Type", {{{Leixing, Comparison::Equals, "深沟球轴承"}}}, "bearing_leixing"},
                    PlanCase{"KeyExact", {{{NewX, Comparison::KeyEquals, "62042RS"}}}, "bearing_key_pkey"},
                    PlanCase{"KeyPrefix", {{{CanX, Comparison::KeyBeginsWith, "62"}}}, "bearing_key_pkey"},
                    PlanCase{"KeyPrefixWithPercent", {{{OldX, Comparison::KeyBeginsWith, "1%"}}}, "bearing_key_pkey"},
                    PlanCase{"KeyWithBrand",
                             {{{NewX, Comparison::KeyBeginsWith, "62"}, {Pingpai, Comparison::Equals, "a"}}},
                             "bearing_key_pkey"},
                    PlanCase{"Dimensions",
                             {{{NeiJin, Comparison::Equals, "5"},
                               {WaiJin, Comparison::Equals, "5"},
                               {Houdu, Comparison::Equals, "5"}}},
                             "bearing_size"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
