#include "catalogue/query_runner.h"

#include "catalogue/catalogue_rows.h"
#include "catalogue/designation_keys.h"
#include "catalogue/sql_text.h"

namespace vantorel {

std::optional<ResultSet> runQuery(const std::shared_ptr<CatalogueConnection>& connection, const CatalogueQuery& query)
{
    if (query.conditions.empty()) {
        const auto extent = connection->fullListExtent();
        if (!extent)
            return std::nullopt;
        if (extent->dense)
            return ResultSet(std::make_shared<CatalogueRows>(connection, extent->firstRowid, extent->count));
    }

    for (const auto& condition : query.conditions)
        if ((condition.comparison == Comparison::KeyEquals || condition.comparison == Comparison::KeyBeginsWith)
            && !ensureDesignationKeys(connection->db(), condition.column))
            return std::nullopt;

    // Only rowids are collected: the indexes answer them without reading the rows' text.
    const auto sql =
        query.conditions.empty() ? SqlText{"SELECT rowid FROM bearing ORDER BY rowid", {}} : rowidSql(query);
    Statement statement(connection->db(), sql.sql);
    if (!statement.ok())
        return std::nullopt;
    for (std::size_t i = 0; i < sql.values.size(); ++i)
        statement.bindText(static_cast<int>(i) + 1, sql.values[i]);
    std::vector<std::int64_t> rowids;
    int rc = SQLITE_ROW;
    while ((rc = statement.step()) == SQLITE_ROW)
        rowids.push_back(statement.int64(0));
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return ResultSet(std::make_shared<CatalogueRows>(connection, std::move(rowids)));
}

} // namespace vantorel
