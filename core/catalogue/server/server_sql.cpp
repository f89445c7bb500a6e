#include "catalogue/server/server_sql.h"

#include "catalogue/sql_text.h"

#include <utf8.h>

namespace vantorel {

namespace {

std::string folded(std::string_view expression)
{
    return "lower(" + std::string(expression) + " COLLATE \"C\")";
}

} // namespace

std::string createServerTableSql(std::string_view table)
{
    std::string sql = "CREATE TABLE " + std::string(table) + " (id bigint PRIMARY KEY";
    for (const auto name : kColumnNames)
        sql += ", " + std::string(name) + " text NOT NULL DEFAULT ''";
    return sql + ")";
}

std::vector<std::string> serverIndexSuffixes()
{
    return {"pkey", "can_x", "new_x", "old_x", "size", "wai_jin", "houdu", "pingpai", "leixing"};
}

std::vector<std::string> createServerIndexSql(std::string_view table)
{
    const std::string on = " ON " + std::string(table) + " (";
    const auto key = [](std::string_view column) { return folded(column) + " text_pattern_ops"; };
    const auto index = [&](std::string_view name, const std::string& keys) {
        return "CREATE INDEX " + std::string(table) + "_" + std::string(name) + on + keys + ")";
    };
    return {
        index("can_x", key("can_x")),     index("new_x", key("new_x")),
        index("old_x", key("old_x")),     index("size", key("nei_jin") + ", " + key("wai_jin") + ", " + key("houdu")),
        index("wai_jin", key("wai_jin")), index("houdu", key("houdu")),
        index("pingpai", key("pingpai")), index("leixing", key("leixing")),
    };
}

std::string createServerKeyTableSql(std::string_view table)
{
    return "CREATE TABLE " + std::string(table)
           + " (col smallint NOT NULL, key text COLLATE \"C\" NOT NULL, id bigint NOT NULL)";
}

std::string createServerKeyIndexSql(std::string_view table)
{
    return "ALTER TABLE " + std::string(table) + " ADD CONSTRAINT " + std::string(table)
           + "_pkey PRIMARY KEY (col, key, id)";
}

namespace {

bool isKeyCondition(const Condition& condition)
{
    return condition.comparison == Comparison::KeyEquals || condition.comparison == Comparison::KeyBeginsWith;
}

// The key compared, with LIKE's own characters escaped for a prefix: under tolerance they are ordinary.
std::string keyValue(const Condition& condition)
{
    if (condition.comparison == Comparison::KeyEquals)
        return condition.value;
    std::string pattern;
    for (const char c : condition.value) {
        if (c == '\\' || c == '%' || c == '_')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// The condition on bearing_key's entries; its value is the last parameter so far.
std::string keyLookup(const Condition& condition, std::size_t parameter)
{
    return "col = " + std::to_string(static_cast<int>(condition.column)) + " AND key "
           + (condition.comparison == Comparison::KeyEquals ? "= $" : "LIKE $") + std::to_string(parameter) + "::text";
}

} // namespace

ServerSql serverWhereClause(const CatalogueQuery& query)
{
    ServerSql out;
    for (const auto& condition : query.conditions) {
        out.sql += out.values.empty() ? " WHERE " : " AND ";
        if (isKeyCondition(condition)) {
            out.values.push_back(keyValue(condition));
            out.sql += "id IN (SELECT id FROM bearing_key WHERE " + keyLookup(condition, out.values.size()) + ")";
            continue;
        }
        out.values.push_back(condition.value);
        const auto parameter = folded(std::string("$").append(std::to_string(out.values.size())).append("::text"));
        out.sql += folded(kColumnNames[condition.column]);
        if (condition.comparison == Comparison::Equals)
            out.sql += " = " + parameter;
        else
            out.sql += " LIKE " + parameter + " ESCAPE ''";
    }
    return out;
}

namespace {

// Prefixed to each search: never run, but analysed, so a missing column fails the search itself rather
// than showing empty cells later.
std::string columnsChecked(const std::string& select)
{
    return "WITH nine_columns AS (SELECT " + nineColumnList() + " FROM bearing) " + select;
}

} // namespace

ServerSql serverIdsSql(const CatalogueQuery& query)
{
    // A model number alone is answered from the keys, without a look at the rows themselves.
    if (query.conditions.size() == 1 && isKeyCondition(query.conditions.front())) {
        const auto& condition = query.conditions.front();
        return {columnsChecked("SELECT 'bearing'::regclass::oid::bigint, array_agg(id ORDER BY id) FROM bearing_key "
                               "WHERE "
                               + keyLookup(condition, 1)),
                {keyValue(condition)}};
    }
    auto where = serverWhereClause(query);
    where.sql =
        columnsChecked("SELECT 'bearing'::regclass::oid::bigint, array_agg(id ORDER BY id) FROM bearing" + where.sql);
    return where;
}

std::string serverExtentSql()
{
    return columnsChecked(
        "SELECT 'bearing'::regclass::oid::bigint, count(*), coalesce(min(id), 1), coalesce(max(id), 0) FROM bearing");
}

std::string serverRowsSql(std::string_view table, bool range)
{
    return "SELECT id, " + nineColumnList() + " FROM " + std::string(table) + " WHERE tableoid = $1::oid AND "
           + (range ? "id BETWEEN $2::bigint AND $3::bigint" : "id = ANY($2::bigint[])") + " ORDER BY id";
}

bool matchesNoStoredRow(const CatalogueQuery& query)
{
    for (const auto& condition : query.conditions)
        if (condition.value.find('\0') != std::string::npos
            || !utf8::is_valid(condition.value.begin(), condition.value.end()))
            return true;
    return false;
}

} // namespace vantorel
