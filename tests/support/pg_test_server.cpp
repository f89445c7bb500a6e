#include "tests/support/pg_test_server.h"

#include "common/text_file.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <pwd.h>
#include <unistd.h>

namespace vantorel::test {

namespace {

constexpr int kPort = 5432; // names the socket file only; there is no TCP listener

[[noreturn]] void fatal(const std::string& message)
{
    std::cerr << "test server set-up failed: " << message << '\n';
    std::abort();
}

// A word for sh: in single quotes, each single quote inside closed, escaped and reopened.
std::string shellWord(const std::string& text)
{
    std::string word = "'";
    for (const char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

std::string shellWord(const std::filesystem::path& path)
{
    return shellWord(path.string());
}

} // namespace

std::optional<std::filesystem::path> PgTestServer::binaries()
{
    std::error_code ec;
    std::optional<std::filesystem::path> newest;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        const auto bin = entry.path() / "bin";
        if (std::filesystem::exists(bin / "initdb", ec) && std::filesystem::exists(bin / "pg_ctl", ec)
            && (!newest || *newest < bin))
            newest = bin;
    }
    return newest;
}

PgTestServer::PgTestServer()
{
    const auto bin = binaries();
    if (!bin)
        fatal("PostgreSQL's programs are not installed under /usr/lib/postgresql");
    bin_ = *bin;
    if (::geteuid() == 0) {
        // initdb refuses root: the server user owns the folder (and the socket and data in it).
        const passwd* user = ::getpwnam("postgres");
        if (user == nullptr || ::chown(folder_.path().c_str(), user->pw_uid, user->pw_gid) != 0)
            fatal("cannot hand " + folder_.path().string() + " to the postgres user");
    }
    {
        std::ofstream pw(folder_ / "pw");
        pw << kPassword << '\n';
    }
    std::filesystem::permissions(folder_ / "pw", std::filesystem::perms::all);
    const auto data = folder_ / "data";
    if (runAsServerUser(shellWord(bin_ / "initdb") + " -D " + shellWord(data) + " -U " + kUser
                        + " --auth=scram-sha-256 --pwfile=" + shellWord(folder_ / "pw")
                        + " -E UTF8 --locale=C --no-sync > " + shellWord(folder_ / "initdb.log") + " 2>&1")
        != 0)
        fatal("initdb failed; see " + (folder_ / "initdb.log").string());
    std::filesystem::remove(folder_ / "pw");
    {
        std::ofstream conf(data / "postgresql.conf", std::ios::app);
        conf << "listen_addresses = ''\n"
             << "unix_socket_directories = '" << folder_.path().string() << "'\n"
             << "port = " << kPort << "\n"
             << "max_connections = 120\n"
             << "fsync = off\n";
    }
    start();
    if (!psql("CREATE DATABASE " + std::string(kDatabase), nullptr, "postgres"))
        fatal("cannot create the test database");
}

PgTestServer::~PgTestServer()
{
    if (running_)
        stop();
}

int PgTestServer::runAsServerUser(const std::string& commandLine) const
{
    const auto full = ::geteuid() == 0 ? "runuser -u postgres -- sh -c " + shellWord(commandLine) : commandLine;
    return std::system(full.c_str());
}

void PgTestServer::start()
{
    if (runAsServerUser(shellWord(bin_ / "pg_ctl") + " -D " + shellWord(folder_ / "data") + " -l "
                        + shellWord(folder_ / "server.log") + " -w -t 60 start > /dev/null")
        != 0)
        fatal("the server did not start; see " + (folder_ / "server.log").string());
    running_ = true;
}

void PgTestServer::stop()
{
    if (runAsServerUser(shellWord(bin_ / "pg_ctl") + " -D " + shellWord(folder_ / "data")
                        + " -m fast -w stop > /dev/null")
        != 0)
        fatal("the server did not stop");
    running_ = false;
}

std::string PgTestServer::url(const std::string& database, bool withPassword) const
{
    return std::string("postgresql://") + kUser + (withPassword ? std::string(":") + kPassword : "") + "@/" + database
           + "?host=" + folder_.path().string() + "&port=" + std::to_string(kPort);
}

bool PgTestServer::psql(const std::string& sql, std::string* output, const std::string& database) const
{
    const auto outFile = folder_ / "psql.out";
    const auto sqlFile = folder_ / "psql.sql";
    {
        std::ofstream file(sqlFile);
        file << sql << '\n';
    }
    std::filesystem::permissions(sqlFile, std::filesystem::perms::all);
    const auto command = "PGPASSWORD='" + std::string(kPassword) + "' " + shellWord(bin_ / "psql")
                         + " -X -q -A -t -v ON_ERROR_STOP=1 -h " + shellWord(folder_.path()) + " -p "
                         + std::to_string(kPort) + " -U " + kUser + " -d " + database + " -f " + shellWord(sqlFile)
                         + " > " + shellWord(outFile) + " 2>&1";
    // psql runs as the caller: it only needs the socket.
    const bool ok = std::system(command.c_str()) == 0;
    if (output != nullptr) {
        auto text = readTextFile(outFile);
        *output = text.ok() ? text.value() : std::string();
    }
    return ok;
}

} // namespace vantorel::test
