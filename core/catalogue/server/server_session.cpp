#include "catalogue/server/server_session.h"

#include "catalogue/server/server_url.h"

namespace vantorel {

namespace {

bool succeeded(const PGresult* result)
{
    const auto status = PQresultStatus(result);
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
}

} // namespace

ServerSession::ServerSession(ServerAddress address)
    : address_(std::move(address)), shownUrl_(displayedUrl(address_.url))
{
}

std::optional<CatalogueError> ServerSession::ensureConnected()
{
    if (conn_ && PQstatus(conn_.get()) == CONNECTION_OK)
        return std::nullopt;
    conn_.reset();
    prepared_.clear();
    auto conn = connectToServer(address_, ServerRole::Desk);
    if (!conn)
        return conn.error();
    conn_ = std::move(conn.value());
    return std::nullopt;
}

PgResult ServerSession::send(const std::string& sql, const std::vector<std::string>& values, bool binary, bool prepared)
{
    std::vector<const char*> parameters;
    parameters.reserve(values.size());
    for (const auto& value : values)
        parameters.push_back(value.c_str());
    const int count = static_cast<int>(parameters.size());
    if (!prepared)
        return PgResult(PQexecParams(conn_.get(), sql.c_str(), count, nullptr, parameters.data(), nullptr, nullptr,
                                     binary ? 1 : 0));
    auto known = prepared_.find(sql);
    if (known == prepared_.end()) {
        const auto name = "vantorel_" + std::to_string(prepared_.size());
        PgResult made(PQprepare(conn_.get(), name.c_str(), sql.c_str(), count, nullptr));
        if (PQresultStatus(made.get()) != PGRES_COMMAND_OK)
            return made;
        known = prepared_.emplace(sql, name).first;
    }
    return PgResult(
        PQexecPrepared(conn_.get(), known->second.c_str(), count, parameters.data(), nullptr, nullptr, binary ? 1 : 0));
}

Result<PgResult, CatalogueError> ServerSession::query(const std::string& sql, const std::vector<std::string>& values,
                                                      bool binary)
{
    return run(sql, values, binary, false);
}

Result<PgResult, CatalogueError> ServerSession::queryPrepared(const std::string& sql,
                                                              const std::vector<std::string>& values)
{
    return run(sql, values, false, true);
}

Result<PgResult, CatalogueError> ServerSession::run(const std::string& sql, const std::vector<std::string>& values,
                                                    bool binary, bool prepared)
{
    if (auto error = ensureConnected())
        return *error;
    auto result = send(sql, values, binary, prepared);
    if (succeeded(result.get()))
        return result;
    if (PQstatus(conn_.get()) == CONNECTION_OK)
        return failure(result.get());
    // The connection went away (a restarted server, a cut line): once more on a new one.
    if (auto error = ensureConnected())
        return *error;
    result = send(sql, values, binary, prepared);
    if (succeeded(result.get()))
        return result;
    return failure(result.get());
}

CatalogueError ServerSession::failure(const PGresult* result) const
{
    const auto state = pgState(result);
    std::string detail = result != nullptr ? PQresultErrorMessage(result) : "";
    detail = detail.substr(0, detail.find('\n'));
    if (detail.empty())
        detail = pgMessage(conn_.get());
    if (state == "42P01")
        return {CatalogueErrorKind::NoBearingTable, shownUrl_, detail};
    if (state == "42703")
        return {CatalogueErrorKind::MissingColumn, shownUrl_, detail};
    if (PQstatus(conn_.get()) != CONNECTION_OK)
        return {CatalogueErrorKind::ServerUnavailable, shownUrl_, detail};
    return {CatalogueErrorKind::QueryFailed, shownUrl_, detail};
}

} // namespace vantorel
