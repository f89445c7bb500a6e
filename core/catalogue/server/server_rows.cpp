#include "catalogue/server/server_rows.h"

#include "catalogue/server/server_sql.h"

#include <unordered_map>

namespace vantorel {

ServerRows::ServerRows(std::shared_ptr<ServerSession> session, std::int64_t tableOid, std::vector<std::int64_t> ids)
    : session_(std::move(session)), tableOid_(std::to_string(tableOid)), ids_(std::move(ids)), count_(ids_.size())
{
}

ServerRows::ServerRows(std::shared_ptr<ServerSession> session, std::int64_t tableOid, std::int64_t first,
                       std::size_t count)
    : session_(std::move(session)), tableOid_(std::to_string(tableOid)), first_(first), count_(count)
{
}

bool ServerRows::read(std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out)
{
    if (begin >= end)
        return true;
    if (readFrom(table_, begin, end, out))
        return true;
    // Not all there: the catalogue was swapped meanwhile. Its table now goes by another name, or is gone.
    auto renamed = session_->query("SELECT oid::regclass::text FROM pg_class WHERE oid = $1::oid", {tableOid_});
    if (!renamed)
        return false;
    replaced_ = PQntuples(renamed.value().get()) == 0;
    if (replaced_)
        return false;
    table_ = PQgetvalue(renamed.value().get(), 0, 0);
    return readFrom(table_, begin, end, out);
}

bool ServerRows::readFrom(const std::string& table, std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out)
{
    std::vector<std::string> values{tableOid_};
    if (ids_.empty()) {
        values.push_back(std::to_string(first_ + static_cast<std::int64_t>(begin)));
        values.push_back(std::to_string(first_ + static_cast<std::int64_t>(end) - 1));
    } else {
        std::string list = "{";
        for (std::size_t i = begin; i < end; ++i)
            list.append(i == begin ? "" : ",").append(std::to_string(ids_[i]));
        values.push_back(list + "}");
    }
    auto result = session_->queryPrepared(serverRowsSql(table, ids_.empty()), values);
    if (!result)
        return false;
    const auto* rows = result.value().get();
    if (static_cast<std::size_t>(PQntuples(rows)) != end - begin)
        return false;
    const auto text = [&](int r, int c) {
        return std::string(PQgetvalue(rows, r, c), static_cast<std::size_t>(PQgetlength(rows, r, c)));
    };
    // The server gives them in id order; the result may hold its ids in another order.
    std::unordered_map<std::int64_t, int> rowOfId;
    for (int r = 0; r < PQntuples(rows); ++r)
        rowOfId.emplace(std::stoll(text(r, 0)), r);
    for (std::size_t i = begin; i < end; ++i) {
        const auto id = ids_.empty() ? first_ + static_cast<std::int64_t>(i) : ids_[i];
        const auto at = rowOfId.find(id);
        if (at == rowOfId.end())
            return false;
        CatalogueRow row;
        for (std::size_t c = 0; c < kColumnCount; ++c)
            row[c] = text(at->second, static_cast<int>(c) + 1);
        out.push_back(std::move(row));
    }
    return true;
}

} // namespace vantorel
