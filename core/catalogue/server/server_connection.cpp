#include "catalogue/server/server_connection.h"

#include "catalogue/server/server_url.h"

#include <vector>

namespace vantorel {

namespace {

// The URI's own value of a parameter, "" when it sets none.
std::string uriParameter(const std::string& url, const std::string& keyword)
{
    std::string value;
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    if (error != nullptr)
        PQfreemem(error);
    for (auto* option = options; option != nullptr && option->keyword != nullptr; ++option)
        if (keyword == option->keyword && option->val != nullptr)
            value = option->val;
    PQconninfoFree(options);
    return value;
}

// libpq's keyword and value arrays for one attempt. The URI is expanded where it stands: what comes after
// it overrides it, what comes before is a default.
class ConnectParameters {
public:
    ConnectParameters(const ServerAddress& address, ServerRole role, const std::string* password)
        : timeout_(std::to_string(kDefaultConnectTimeout)), options_(uriParameter(address.url, "options"))
    {
        add("connect_timeout", timeout_.c_str());
        add("dbname", address.url.c_str());
        add("fallback_application_name", "vantorel");
        add("client_encoding", "UTF8");
        if (role == ServerRole::Desk) {
            options_ += " -c default_transaction_read_only=on";
            add("options", options_.c_str());
        }
        if (password != nullptr)
            add("password", password->c_str());
        keywords_.push_back(nullptr);
        values_.push_back(nullptr);
    }

    [[nodiscard]] PgConn connect() const { return PgConn(PQconnectdbParams(keywords_.data(), values_.data(), 1)); }
    [[nodiscard]] PGPing ping() const { return PQpingParams(keywords_.data(), values_.data(), 1); }

private:
    void add(const char* keyword, const char* value)
    {
        keywords_.push_back(keyword);
        values_.push_back(value);
    }

    std::string timeout_;
    std::string options_;
    std::vector<const char*> keywords_;
    std::vector<const char*> values_;
};

CatalogueError refusal(const ServerAddress& address, const ConnectParameters& parameters, const PGconn* conn,
                       bool passwordGiven)
{
    const auto shown = displayedUrl(address.url);
    const auto detail = pgMessage(conn);
    if (conn != nullptr && PQconnectionNeedsPassword(conn) && !passwordGiven)
        return {CatalogueErrorKind::LoginRefused, shown, "the server asks for a password and none is configured"};
    // Whether the server answered at all tells a server down from a login refused.
    const auto ping = parameters.ping();
    if (ping == PQPING_NO_RESPONSE || ping == PQPING_NO_ATTEMPT)
        return {CatalogueErrorKind::ServerUnavailable, shown, detail};
    if (detail.find("database") != std::string::npos && detail.find("does not exist") != std::string::npos)
        return {CatalogueErrorKind::NoDatabase, shown, detail};
    return {CatalogueErrorKind::LoginRefused, shown, detail};
}

// The server's notices ("table does not exist, skipping") are not for the user: libpq would print them.
PgConn quiet(PgConn conn)
{
    PQsetNoticeProcessor(
        conn.get(), [](void*, const char*) {}, nullptr);
    return conn;
}

} // namespace

Result<PgConn, CatalogueError> connectToServer(const ServerAddress& address, ServerRole role)
{
    if (auto checked = checkServerUrl(address.url); !checked)
        return CatalogueError{CatalogueErrorKind::BadServerUrl, displayedUrl(address.url), ""};
    const ConnectParameters withoutPassword(address, role, nullptr);
    auto conn = withoutPassword.connect();
    if (conn && PQstatus(conn.get()) == CONNECTION_OK)
        return quiet(std::move(conn));
    // The URI and ~/.pgpass come first; the configured password only when the server still asks for one.
    if (!conn || !PQconnectionNeedsPassword(conn.get()) || address.password.empty())
        return refusal(address, withoutPassword, conn.get(), conn && PQconnectionUsedPassword(conn.get()));
    const ConnectParameters withPassword(address, role, &address.password);
    conn = withPassword.connect();
    if (conn && PQstatus(conn.get()) == CONNECTION_OK)
        return quiet(std::move(conn));
    return refusal(address, withPassword, conn.get(), true);
}

} // namespace vantorel
