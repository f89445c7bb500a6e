#include "catalogue/sqlite_db.h"

namespace vantorel {

Statement::Statement(sqlite3* db, std::string_view sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) == SQLITE_OK)
        stmt_.reset(raw);
    else
        sqlite3_finalize(raw);
}

void Statement::bindText(int index, std::string_view text)
{
    sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::bindInt64(int index, std::int64_t value)
{
    sqlite3_bind_int64(stmt_.get(), index, value);
}

int Statement::step()
{
    return sqlite3_step(stmt_.get());
}

void Statement::reset()
{
    sqlite3_reset(stmt_.get());
}

std::string_view Statement::text(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    if (data == nullptr)
        return {};
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column))};
}

std::int64_t Statement::int64(int column) const
{
    return sqlite3_column_int64(stmt_.get(), column);
}

bool execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string lastError(sqlite3* db)
{
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

} // namespace vantorel
