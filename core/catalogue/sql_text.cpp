#include "catalogue/sql_text.h"

#include "catalogue/designation_keys.h"
#include "catalogue/like_match.h"

namespace vantorel {

std::string nineColumnList()
{
    return joinedColumnNames(", ");
}

namespace {

bool isKeyCondition(const Condition& condition)
{
    return condition.comparison == Comparison::KeyEquals || condition.comparison == Comparison::KeyBeginsWith;
}

// The rowids of the rows whose key for the condition's column matches; the condition's value is the last
// value so far.
void appendKeyLookup(const Condition& condition, SqlText& out)
{
    const auto number = std::to_string(out.values.size());
    out.sql.append("SELECT row FROM ")
        .append(kDesignationKeyTable)
        .append(" WHERE col = ")
        .append(std::to_string(static_cast<int>(condition.column)));
    if (condition.comparison == Comparison::KeyEquals) {
        out.sql.append(" AND key = ?").append(number);
        return;
    }
    // Every key that starts with the value sorts between it and the value followed by 0xFF, a byte
    // UTF-8 never holds.
    out.values.push_back(condition.value + "\xff");
    out.sql.append(" AND key >= ?").append(number).append(" AND key < ?").append(std::to_string(out.values.size()));
}

} // namespace

SqlText rowidSql(const CatalogueQuery& query)
{
    // A model number alone is answered from the keys, without a look at the rows themselves.
    if (query.conditions.size() == 1 && isKeyCondition(query.conditions.front())) {
        SqlText out{{}, {query.conditions.front().value}};
        appendKeyLookup(query.conditions.front(), out);
        return out;
    }
    return selectSql(query, "rowid");
}

SqlText selectSql(const CatalogueQuery& query, std::string_view selectList)
{
    SqlText out;
    out.sql = "SELECT ";
    out.sql += selectList;
    out.sql += " FROM bearing";
    for (const auto& condition : query.conditions) {
        out.sql += out.values.empty() ? " WHERE " : " AND ";
        const std::string column(kColumnNames[condition.column]);
        const bool equals = condition.comparison == Comparison::Equals;
        const bool key = isKeyCondition(condition);
        // A run of '%' costs SQLite's LIKE time on every row; one '%' means the same.
        out.values.push_back(equals || key ? condition.value : collapsedLikePattern(condition.value));
        const auto number = std::to_string(out.values.size());
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string&&.
        if (key) {
            out.sql.append("rowid IN (");
            appendKeyLookup(condition, out);
            out.sql.append(")");
        } else if (equals)
            out.sql.append(column).append(" = ?").append(number).append(" COLLATE NOCASE");
        else if (out.values.back().size() <= kLikePatternLimit)
            out.sql.append(column).append(" LIKE ?").append(number);
        else // SQLite refuses such patterns; our own matcher takes any length, at the cost of a scan
            out.sql.append("vantorel_like(").append(column).append(", ?").append(number).append(")");
    }
    return out;
}

} // namespace vantorel
