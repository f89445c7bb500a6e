#include "catalogue/sql_text.h"

namespace vantorel {

std::string nineColumnList()
{
    std::string list;
    for (const auto name : kColumnNames) {
        if (!list.empty())
            list += ", ";
        list += name;
    }
    return list;
}

SqlText selectSql(const CatalogueQuery& query, std::string_view selectList)
{
    SqlText out;
    out.sql = "SELECT ";
    out.sql += selectList;
    out.sql += " FROM bearing";
    for (const auto& condition : query.conditions) {
        out.sql += out.values.empty() ? " WHERE " : " AND ";
        out.sql += kColumnNames[condition.column];
        out.values.push_back(condition.value);
        const auto parameter = "?" + std::to_string(out.values.size());
        out.sql += condition.comparison == Comparison::Equals ? " = " + parameter + " COLLATE NOCASE"
                                                              : " LIKE " + parameter;
    }
    return out;
}

}  // namespace vantorel
