#include "catalogue/sql_text.h"

#include "catalogue/like_match.h"

namespace vantorel {

std::string nineColumnList()
{
    return joinedColumnNames(", ");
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
        // A run of '%' costs SQLite's LIKE time on every row; one '%' means the same.
        out.values.push_back(equals ? condition.value : collapsedLikePattern(condition.value));
        const auto parameter = "?" + std::to_string(out.values.size());
        if (equals)
            out.sql += column + " = " + parameter + " COLLATE NOCASE";
        else if (out.values.back().size() <= kLikePatternLimit)
            out.sql += column + " LIKE " + parameter;
        else // SQLite refuses such patterns; our own matcher takes any length, at the cost of a scan
            out.sql += "vantorel_like(" + column + ", " + parameter + ")";
    }
    return out;
}

} // namespace vantorel
