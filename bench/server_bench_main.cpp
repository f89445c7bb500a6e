// The catalogue on a PostgreSQL server: `vantorel-bench-server --catalogue FILE [--desks-out FILE]` plus
// Google Benchmark's own flags. It starts a server of its own on a Unix socket in a temporary folder,
// pushes the catalogue file into it, then measures
// - each search through the server store against its floor, the same WHERE clause selecting the nine
//   columns of every row found, read through raw libpq (case16, goal 1.2);
// - with --desks-out, 50 desks searching at once for 20 s against one desk alone, written as rows.
#include "bench/bench_inputs.h"
#include "bench/required_option.h"
#include "bench/store_search.h"
#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"
#include "catalogue/server/catalogue_push.h"
#include "catalogue/server/server_connection.h"
#include "catalogue/server/server_sql.h"
#include "catalogue/sql_text.h"
#include "tests/support/pg_test_server.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using namespace vantorel;
using namespace vantorel::bench;
using Clock = std::chrono::steady_clock;

constexpr double kSearchGoal = 1.2;
constexpr int kDesks = 50;
constexpr auto kDesksTime = std::chrono::seconds(20);
constexpr auto kAloneTime = std::chrono::seconds(5);

std::size_t catalogueRows = 0;

// The floor: every query of the search, its nine columns of every row read, on an open connection.
std::optional<std::size_t> readEveryRowRaw(PGconn* conn, const SearchCriteria& criteria)
{
    std::vector<CatalogueQuery> queries;
    if (hasAnyCriterion(criteria))
        queries = {buildQuery(criteria, MatchMode::Exact), buildQuery(criteria, MatchMode::Prefix)};
    else
        queries = {fullListQuery()};
    std::size_t rows = 0;
    for (const auto& query : queries) {
        const auto where = serverWhereClause(query);
        std::vector<const char*> values;
        for (const auto& value : where.values)
            values.push_back(value.c_str());
        const auto sql = "SELECT " + nineColumnList() + " FROM bearing" + where.sql;
        PgResult result(PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                     nullptr, nullptr, 0));
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
            return std::nullopt;
        std::size_t bytes = 0;
        for (int r = 0; r < PQntuples(result.get()); ++r)
            for (int c = 0; c < static_cast<int>(kColumnCount); ++c)
                bytes +=
                    static_cast<std::size_t>(PQgetlength(result.get(), r, c)) + (*PQgetvalue(result.get(), r, c) != 0);
        benchmark::DoNotOptimize(bytes);
        rows += static_cast<std::size_t>(PQntuples(result.get()));
    }
    return rows;
}

void searchRaw(benchmark::State& state, PGconn* conn, const SearchCriteria& criteria)
{
    std::size_t matched = 0;
    for (auto _ : state) {
        const auto rows = readEveryRowRaw(conn, criteria);
        if (!rows) {
            state.SkipWithError(PQerrorMessage(conn));
            return;
        }
        matched = *rows;
    }
    state.counters[kMatchedRowsCounter] = static_cast<double>(matched);
}

void searchServer(benchmark::State& state, CatalogueStore& store, const SearchCriteria& criteria)
{
    searchThroughStore(state, store, criteria);
    state.counters["rows"] = static_cast<double>(catalogueRows);
    state.counters["goal"] = kSearchGoal;
}

struct DeskFigures {
    double searchesPerSecond = 0;
    double p50 = 0; // ms
    double p99 = 0; // ms
    std::size_t errors = 0;
};

// `desks` threads, each with its own store (its own connection), searching the fixed cases in turn
// from different starting points for `duration`; every search reads the first screens of its results.
DeskFigures runDesks(const ServerAddress& address, int desks, Clock::duration duration)
{
    const auto cases = searchCases();
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(desks));
    std::atomic<std::size_t> errors = 0;
    const auto end = Clock::now() + duration;
    std::vector<std::thread> threads;
    for (int desk = 0; desk < desks; ++desk)
        threads.emplace_back([&, desk] {
            CatalogueStore store(address);
            for (std::size_t i = static_cast<std::size_t>(desk); Clock::now() < end; ++i) {
                const auto start = Clock::now();
                const auto outcome = searchAndReadScreens(store, cases[i % cases.size()].criteria);
                latencies[static_cast<std::size_t>(desk)].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (!outcome)
                    ++errors;
            }
        });
    for (auto& thread : threads)
        thread.join();
    std::vector<double> all;
    for (const auto& one : latencies)
        all.insert(all.end(), one.begin(), one.end());
    std::sort(all.begin(), all.end());
    DeskFigures figures;
    figures.errors = errors;
    if (all.empty())
        return figures;
    figures.searchesPerSecond = static_cast<double>(all.size()) / std::chrono::duration<double>(duration).count();
    figures.p50 = all[all.size() / 2];
    figures.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    return figures;
}

void writeDeskRows(const std::filesystem::path& file, const ServerAddress& address)
{
    const auto alone = runDesks(address, 1, kAloneTime);
    const auto many = runDesks(address, kDesks, kDesksTime);
    const std::string name = "case16 server 50 desks for 20 s against one desk alone: ";
    const auto rowOf = [&](const std::string& what, double ours, double floor, nlohmann::json goal) {
        return nlohmann::json{
            {"case", name + what}, {"rows", catalogueRows}, {"ours_ms", ours}, {"floor_ms", floor}, {"goal", goal}};
    };
    const nlohmann::json rows = nlohmann::json::array({
        rowOf("searches per second (count/s)", many.searchesPerSecond, alone.searchesPerSecond, nullptr),
        rowOf("p50 latency", many.p50, alone.p50, nullptr),
        rowOf("p99 latency", many.p99, alone.p99, nullptr),
        // A fixed limit: no error at all.
        rowOf("errors (count; limit 0)", static_cast<double>(many.errors), 1.0, 0),
    });
    std::ofstream(file) << rows.dump(2) << '\n';
    std::cerr << "desks: alone " << alone.searchesPerSecond << " searches/s, p50 " << alone.p50 << " ms, p99 "
              << alone.p99 << " ms; " << kDesks << " desks " << many.searchesPerSecond << " searches/s, p50 "
              << many.p50 << " ms, p99 " << many.p99 << " ms, " << many.errors << " errors\n";
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const std::filesystem::path file = requiredOption(argc, argv, "--catalogue");
    std::optional<std::filesystem::path> desksOut;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--desks-out")
            desksOut = argv[i + 1];
    if (!test::PgTestServer::binaries()) {
        std::cerr << "PostgreSQL is not installed: no server benchmarks\n";
        return 0;
    }

    test::PgTestServer server;
    const ServerAddress address{server.url(), test::PgTestServer::kPassword};
    {
        CatalogueStore source(file, kBenchPassword);
        const auto rows = source.run(fullListQuery());
        if (!rows) {
            std::cerr << rows.error().message() << '\n';
            return 1;
        }
        catalogueRows = rows->count();
        const auto start = Clock::now();
        const auto pushed = pushCatalogue(
            address,
            [&](const RowSink& sink) -> Result<Done> {
                for (std::size_t i = 0; i < rows->count(); ++i)
                    if (auto taken = sink(rows->row(i)); !taken)
                        return taken;
                return Done{};
            },
            rows->count());
        if (!pushed) {
            std::cerr << pushed.error().message << '\n';
            return 1;
        }
        std::cerr << "pushed " << pushed.value() << " rows in "
                  << std::chrono::duration<double>(Clock::now() - start).count() << " s\n";
    }
    if (desksOut)
        writeDeskRows(*desksOut, address);

    CatalogueStore store(address);
    auto floorConnection = connectToServer(address, ServerRole::Desk);
    if (!floorConnection) {
        std::cerr << floorConnection.error().message() << '\n';
        return 1;
    }
    for (const auto& search : searchCases()) {
        const auto outcome = searchCatalogue(search.criteria, store);
        const auto raw = readEveryRowRaw(floorConnection.value().get(), search.criteria);
        if (!outcome || !raw || matchedRows(outcome.value()) != *raw || *raw == 0) {
            std::cerr << search.name << ": the server store and raw libpq disagree, or found nothing\n";
            return 1;
        }
        const auto name = "case16 server " + search.name.substr(search.name.find(' ') + 1);
        benchmark::RegisterBenchmark((name + "/ours").c_str(), searchServer, std::ref(store), search.criteria);
        benchmark::RegisterBenchmark((name + "/floor").c_str(), searchRaw, floorConnection.value().get(),
                                     search.criteria);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
