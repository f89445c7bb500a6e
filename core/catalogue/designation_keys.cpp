#include "catalogue/designation_keys.h"

#include "catalogue/sqlite_db.h"
#include "designation/designation_key.h"

#include <string>

namespace vantorel {

namespace {

void keyFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const auto key = designationKey(
        text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))) : std::string_view());
    sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string createTable(const char* schema)
{
    return std::string("CREATE TABLE IF NOT EXISTS ") + schema + "." + kDesignationKeyTable
           + " (col INTEGER NOT NULL, key TEXT NOT NULL, row INTEGER NOT NULL, PRIMARY KEY (col, key, row))"
             " WITHOUT ROWID";
}

std::string fillColumn(const char* schema, Column column)
{
    const auto index = std::to_string(static_cast<int>(column));
    return std::string("INSERT INTO ") + schema + "." + kDesignationKeyTable + " SELECT " + index + ", vantorel_key("
           + std::string(kColumnNames[column]) + "), rowid FROM main.bearing";
}

bool exists(sqlite3* db, const std::string& sql)
{
    Statement statement(db, sql);
    return statement.ok() && statement.step() == SQLITE_ROW;
}

} // namespace

bool registerDesignationKeyFunction(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "vantorel_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, keyFunction,
                                      nullptr, nullptr, nullptr)
           == SQLITE_OK;
}

bool writeDesignationKeys(sqlite3* db)
{
    if (!execute(db, createTable("main").c_str()))
        return false;
    for (const auto column : {CanX, NewX, OldX})
        if (!execute(db, fillColumn("main", column).c_str()))
            return false;
    return true;
}

bool ensureDesignationKeys(sqlite3* db, Column column)
{
    if (exists(db, std::string("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = '")
                       + kDesignationKeyTable + "'"))
        return true;
    // Fails to prepare while there is no temporary table yet.
    const auto built = std::string("SELECT 1 FROM temp.") + kDesignationKeyTable
                       + " WHERE col = " + std::to_string(static_cast<int>(column)) + " LIMIT 1";
    if (exists(db, built))
        return true;
    // A savepoint nests in the read transaction our connections hold, and undoes a half-built table.
    // Temporary tables live in memory: SQLCipher is built with TEMP_STORE=2.
    const bool opened = execute(db, "PRAGMA query_only = 0; SAVEPOINT designation_keys");
    const bool filled =
        opened && execute(db, createTable("temp").c_str()) && execute(db, fillColumn("temp", column).c_str());
    const bool ended =
        opened
        && execute(db, filled ? "RELEASE designation_keys" : "ROLLBACK TO designation_keys; RELEASE designation_keys");
    const bool guarded = execute(db, "PRAGMA query_only = 1");
    return filled && ended && guarded;
}

} // namespace vantorel
