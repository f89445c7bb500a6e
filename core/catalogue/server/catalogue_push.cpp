#include "catalogue/server/catalogue_push.h"

#include "catalogue/designation_keys.h"
#include "designation/designation_key.h"

#include "catalogue/server/pg_handles.h"
#include "catalogue/server/server_connection.h"
#include "catalogue/server/server_sql.h"
#include "catalogue/server/server_url.h"

namespace vantorel {

namespace {

constexpr const char* kLoading = "bearing_loading";
constexpr const char* kPrevious = "bearing_previous";
constexpr const char* kKeysLoading = "bearing_key_loading";
constexpr const char* kKeysPrevious = "bearing_key_previous";
constexpr std::size_t kCopyChunk = 1 << 20;
constexpr std::size_t kProgressEvery = 10000;
// Any number the loader alone uses: two pushes at once take turns on it.
constexpr const char* kPushLock = "SELECT pg_advisory_xact_lock(1616161616)";

// A text field of COPY's text format.
void appendCopyField(std::string& out, const std::string& value)
{
    for (const char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

class Loader {
public:
    Loader(PGconn* conn, std::string shownUrl) : conn_(conn), shownUrl_(std::move(shownUrl)) {}

    // Runs a statement that returns no rows; false, with the reason kept, when it failed.
    bool run(const std::string& sql)
    {
        PgResult result(PQexec(conn_, sql.c_str()));
        const auto status = PQresultStatus(result.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return true;
        fail(result.get());
        return false;
    }

    // The statements that give the old table's grants to the new one.
    bool grants(std::vector<std::string>& out)
    {
        PgResult result(PQexec(conn_, "SELECT CASE WHEN a.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(r.rolname) END, "
                                      "a.privilege_type FROM pg_class c, aclexplode(c.relacl) a "
                                      "LEFT JOIN pg_roles r ON r.oid = a.grantee "
                                      "WHERE c.oid = to_regclass('bearing') AND a.grantee <> c.relowner"));
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
            fail(result.get());
            return false;
        }
        for (int r = 0; r < PQntuples(result.get()); ++r)
            for (const auto* table : {kLoading, kKeysLoading})
                out.push_back("GRANT " + std::string(PQgetvalue(result.get(), r, 1)) + " ON " + table + " TO "
                              + PQgetvalue(result.get(), r, 0));
        return true;
    }

    bool tableExists(const char* name, bool& exists)
    {
        PgResult result(
            PQexecParams(conn_, "SELECT to_regclass($1) IS NOT NULL", 1, nullptr, &name, nullptr, nullptr, 0));
        if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
            fail(result.get());
            return false;
        }
        exists = std::string(PQgetvalue(result.get(), 0, 0)) == "t";
        return true;
    }

    // Loads the rows into bearing_loading, and their designation keys into bearing_key_loading after them.
    bool copy(const RowFeed& feed, std::size_t expectedRows, const PushProgress& progress, std::size_t& rows)
    {
        if (!startCopy(std::string("COPY ") + kLoading + " (id, " + columnList() + ") FROM STDIN"))
            return false;
        std::string buffer;
        buffer.reserve(kCopyChunk + 4096);
        std::string keys; // sent once the rows are in: one COPY at a time per connection
        bool sent = true;
        auto fed = feed([&](const CatalogueRow& row) -> Result<Done> {
            const auto id = std::to_string(++rows);
            buffer += id;
            for (std::size_t c = 0; c < kColumnCount; ++c) {
                buffer += '\t';
                appendCopyField(buffer, row[c]);
                if (hasDesignationKey(static_cast<Column>(c))) {
                    keys.append(std::to_string(c)).append("\t");
                    appendCopyField(keys, designationKey(row[c]));
                    keys.append("\t").append(id).append("\n");
                }
            }
            buffer += '\n';
            if (buffer.size() >= kCopyChunk && !(sent = put(buffer)))
                return Error{pgMessage(conn_)};
            if (progress && rows % kProgressEvery == 0)
                progress("loading", rows, expectedRows);
            return Done{};
        });
        if (!fed) {
            PQputCopyEnd(conn_, "the rows could not be read");
            while (PgResult(PQgetResult(conn_)))
                ;
            reason_ = fed.error().message;
            return false;
        }
        if (progress)
            progress("loading", rows, expectedRows);
        if (!(sent && put(buffer) && endCopy()))
            return false;
        if (!startCopy(std::string("COPY ") + kKeysLoading + " (col, key, id) FROM STDIN"))
            return false;
        for (std::size_t at = 0; at < keys.size(); at += kCopyChunk) {
            std::string chunk = keys.substr(at, kCopyChunk);
            if (!put(chunk))
                return false;
        }
        return endCopy();
    }

    [[nodiscard]] Error error() const { return Error{shownUrl_ + ": the catalogue was not pushed: " + reason_}; }

private:
    bool startCopy(const std::string& statement)
    {
        if (PgResult started(PQexec(conn_, statement.c_str())); PQresultStatus(started.get()) != PGRES_COPY_IN) {
            fail(started.get());
            return false;
        }
        return true;
    }

    // Sends the buffer's data and empties it.
    bool put(std::string& buffer)
    {
        const bool sent = buffer.empty() || PQputCopyData(conn_, buffer.data(), static_cast<int>(buffer.size())) == 1;
        buffer.clear();
        if (!sent)
            reason_ = pgMessage(conn_);
        return sent;
    }

    bool endCopy()
    {
        if (PQputCopyEnd(conn_, nullptr) != 1) {
            reason_ = pgMessage(conn_);
            return false;
        }
        bool ok = true;
        while (auto result = PgResult(PQgetResult(conn_))) {
            if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
                fail(result.get());
                ok = false;
            }
        }
        return ok;
    }

    static std::string columnList()
    {
        std::string list;
        for (const auto name : kColumnNames)
            list += (list.empty() ? "" : ", ") + std::string(name);
        return list;
    }

    void fail(const PGresult* result)
    {
        std::string message = result != nullptr ? PQresultErrorMessage(result) : "";
        if (message.empty())
            message = pgMessage(conn_);
        reason_ = message.substr(0, message.find('\n'));
    }

    PGconn* conn_;
    std::string shownUrl_;
    std::string reason_;
};

// Renames a table and the indexes it got from this system.
void renameTable(std::vector<std::string>& statements, const std::string& from, const std::string& to,
                 const std::vector<std::string>& suffixes = serverIndexSuffixes())
{
    statements.push_back("ALTER TABLE " + from + " RENAME TO " + to);
    for (const auto& suffix : suffixes)
        statements.push_back("ALTER INDEX IF EXISTS " + from + "_" + suffix + " RENAME TO " + to + "_" + suffix);
}

} // namespace

Result<std::size_t> pushCatalogue(const ServerAddress& address, const RowFeed& feed, std::size_t expectedRows,
                                  const PushProgress& progress)
{
    auto conn = connectToServer(address, ServerRole::Loader);
    if (!conn)
        return Error{conn.error().message()};
    Loader loader(conn.value().get(), displayedUrl(address.url));
    const auto report = [&](const char* stage) {
        if (progress)
            progress(stage, 0, 0);
    };

    // Everything in one transaction: a failure anywhere leaves the server as it was.
    std::size_t rows = 0;
    if (!loader.run("BEGIN") || !loader.run(kPushLock)
        || !loader.run(std::string("DROP TABLE IF EXISTS ") + kLoading + ", " + kKeysLoading)
        || !loader.run(createServerTableSql(kLoading)) || !loader.run(createServerKeyTableSql(kKeysLoading))
        || !loader.copy(feed, expectedRows, progress, rows))
        return loader.error();
    report("indexing");
    auto indexes = createServerIndexSql(kLoading);
    indexes.push_back(createServerKeyIndexSql(kKeysLoading));
    for (const auto& index : indexes)
        if (!loader.run(index))
            return loader.error();
    if (!loader.run(std::string("ANALYZE ") + kLoading + ", " + kKeysLoading))
        return loader.error();

    report("swapping");
    std::vector<std::string> swap;
    bool hasCurrent = false;
    if (!loader.grants(swap) || !loader.tableExists("bearing", hasCurrent))
        return loader.error();
    swap.push_back(std::string("DROP TABLE IF EXISTS ") + kPrevious + ", " + kKeysPrevious);
    if (hasCurrent)
        renameTable(swap, "bearing", kPrevious);
    renameTable(swap, kLoading, "bearing");
    // A catalogue pushed before the keys were has none to move aside.
    swap.push_back(std::string("ALTER TABLE IF EXISTS bearing_key RENAME TO ") + kKeysPrevious);
    swap.push_back(std::string("ALTER INDEX IF EXISTS bearing_key_pkey RENAME TO ") + kKeysPrevious + "_pkey");
    renameTable(swap, kKeysLoading, "bearing_key", {"pkey"});
    swap.emplace_back("COMMIT");
    for (const auto& statement : swap)
        if (!loader.run(statement))
            return loader.error();
    return rows;
}

} // namespace vantorel
