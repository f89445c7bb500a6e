#pragma once

#include <libpq-fe.h>

#include <memory>
#include <string>

namespace vantorel {

// Owners of libpq's connection and result objects. Included by the server's sources only.
struct PgConnClose {
    void operator()(PGconn* conn) const { PQfinish(conn); }
};
struct PgResultClear {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgConn = std::unique_ptr<PGconn, PgConnClose>;
using PgResult = std::unique_ptr<PGresult, PgResultClear>;

// The first line of libpq's last message on the connection: libpq never puts the password in it.
[[nodiscard]] inline std::string pgMessage(const PGconn* conn)
{
    std::string text = conn != nullptr ? PQerrorMessage(conn) : "out of memory";
    return text.substr(0, text.find('\n'));
}

// The SQLSTATE of a failed result, "" when the server sent none.
[[nodiscard]] inline std::string pgState(const PGresult* result)
{
    const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state != nullptr ? state : "";
}

} // namespace vantorel
