#pragma once

#include <sqlcipher/sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vantorel {

// Thin RAII owners for the SQLCipher C API. The handles close themselves; nothing here prints.
struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

class Statement {
public:
    // Prepares `sql` on `db`; check ok() before use.
    Statement(sqlite3* db, std::string_view sql);

    [[nodiscard]] bool ok() const { return stmt_ != nullptr; }
    // Binds by value: SQLite copies the text, so the argument may die after the call.
    void bindText(int index, std::string_view text);
    void bindInt64(int index, std::int64_t value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();
    // The column as UTF-8 text; NULL and blobs come back as their text (NULL as empty).
    [[nodiscard]] std::string_view text(int column) const;
    [[nodiscard]] std::int64_t int64(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// Runs statements that return no rows; false on the first failure.
[[nodiscard]] bool execute(sqlite3* db, const char* sql);

// The connection's last error message, for an error's detail.
[[nodiscard]] std::string lastError(sqlite3* db);

} // namespace vantorel
