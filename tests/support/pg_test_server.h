#pragma once

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vantorel::test {

// A PostgreSQL server of its own in a temporary folder, for the tests and the benchmarks: initdb'd with
// password authentication, listening on a Unix socket in that folder only (no TCP), stopped and removed
// at the end. Run as root, the server runs as the `postgres` user through runuser.
class PgTestServer {
public:
    // The superuser's name and password, and the database the tests use.
    static constexpr const char* kUser = "postgres";
    static constexpr const char* kPassword = "Srv-Pass#16";
    static constexpr const char* kDatabase = "vantorel";

    // The folder of PostgreSQL's programs (initdb, pg_ctl), or nothing where PostgreSQL is absent.
    [[nodiscard]] static std::optional<std::filesystem::path> binaries();

    // Creates and starts the server with the database kDatabase; aborts the test program on failure.
    PgTestServer();
    ~PgTestServer();
    PgTestServer(const PgTestServer&) = delete;
    PgTestServer& operator=(const PgTestServer&) = delete;

    void stop();
    void start();

    // postgresql:// URI for the socket; the password is left out unless asked for.
    [[nodiscard]] std::string url(const std::string& database = kDatabase, bool withPassword = false) const;
    [[nodiscard]] const std::filesystem::path& socketFolder() const { return folder_.path(); }
    // Runs SQL as the superuser through psql in the database; true when it succeeded. Output goes to
    // `output` if given.
    bool psql(const std::string& sql, std::string* output = nullptr, const std::string& database = kDatabase) const;

private:
    [[nodiscard]] int runAsServerUser(const std::string& commandLine) const;

    TempFolder folder_;
    std::filesystem::path bin_;
    bool running_ = false;
};

} // namespace vantorel::test
