#include "catalogue/server/server_catalogue.h"

#include "catalogue/server/server_rows.h"
#include "catalogue/server/server_session.h"
#include "catalogue/server/server_sql.h"

#include <algorithm>
#include <cstring>
#include <endian.h>
#include <string_view>

namespace vantorel {

namespace {

// Reads a big-endian integer of the binary wire format.
template <typename T> T wireInteger(const char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    if constexpr (sizeof(T) == 8)
        return static_cast<T>(be64toh(static_cast<std::uint64_t>(value)));
    else
        return static_cast<T>(be32toh(static_cast<std::uint32_t>(value)));
}

// The ids of a one-dimensional bigint[] in binary form: header, dimension, then length and value per id.
bool readIdArray(const char* data, int length, std::vector<std::int64_t>& ids)
{
    constexpr int kHeader = 12;
    if (length < kHeader || wireInteger<std::int32_t>(data) == 0)
        return length >= kHeader; // no dimension: an empty array
    if (wireInteger<std::int32_t>(data) != 1 || length < kHeader + 8)
        return false;
    const auto count = wireInteger<std::int32_t>(data + kHeader);
    if (count < 0 || length != kHeader + 8 + count * 12)
        return false;
    ids.reserve(static_cast<std::size_t>(count));
    for (const char* element = data + kHeader + 8; element < data + length; element += 12) {
        if (wireInteger<std::int32_t>(element) != 8)
            return false;
        ids.push_back(wireInteger<std::int64_t>(element + 4));
    }
    return true;
}

CatalogueError unreadable(const ServerSession& session)
{
    return {CatalogueErrorKind::QueryFailed, session.shownUrl(), "the server's answer could not be read"};
}

} // namespace

CatalogueError ServerCatalogue::keysMissing(const CatalogueQuery& query, CatalogueError error)
{
    const bool tolerant = std::any_of(query.conditions.begin(), query.conditions.end(), [](const Condition& c) {
        return c.comparison == Comparison::KeyEquals || c.comparison == Comparison::KeyBeginsWith;
    });
    if (!tolerant || error.kind != CatalogueErrorKind::NoBearingTable)
        return error;
    // A catalogue pushed before push wrote the keys has its rows but nothing to compare tolerantly.
    auto keys = session_->query("SELECT to_regclass('bearing') IS NOT NULL AND to_regclass('bearing_key') IS NULL", {});
    if (keys && std::string_view(PQgetvalue(keys.value().get(), 0, 0)) == "t")
        return {CatalogueErrorKind::QueryFailed, shownUrl(),
                "the catalogue on the server has no designation keys: push the catalogue again"};
    return error;
}

ServerCatalogue::ServerCatalogue(ServerAddress address) : session_(std::make_shared<ServerSession>(std::move(address)))
{
}

ServerCatalogue::~ServerCatalogue() = default;
ServerCatalogue::ServerCatalogue(ServerCatalogue&&) noexcept = default;
ServerCatalogue& ServerCatalogue::operator=(ServerCatalogue&&) noexcept = default;

const std::string& ServerCatalogue::shownUrl() const
{
    return session_->shownUrl();
}

Result<ResultSet, CatalogueError> ServerCatalogue::run(const CatalogueQuery& query)
{
    if (query.conditions.empty()) {
        // A loaded table numbers its rows 1..N, so the full list is usually a range and costs one count.
        auto extent = session_->query(serverExtentSql(), {});
        if (!extent)
            return extent.error();
        const auto* row = extent.value().get();
        const auto oid = std::stoll(PQgetvalue(row, 0, 0));
        const auto count = std::stoull(PQgetvalue(row, 0, 1));
        const auto first = std::stoll(PQgetvalue(row, 0, 2));
        if (std::stoll(PQgetvalue(row, 0, 3)) - first + 1 == static_cast<long long>(count))
            return ResultSet(std::make_shared<ServerRows>(session_, oid, first, count));
    }
    if (matchesNoStoredRow(query))
        return ResultSet();
    const auto sql = serverIdsSql(query);
    const auto found = session_->query(sql.sql, sql.values, true);
    if (!found)
        return keysMissing(query, found.error());
    const auto* row = found.value().get();
    if (PQntuples(row) != 1 || PQgetlength(row, 0, 0) != 8)
        return unreadable(*session_);
    const auto oid = wireInteger<std::int64_t>(PQgetvalue(row, 0, 0));
    std::vector<std::int64_t> ids;
    if (!PQgetisnull(row, 0, 1) && !readIdArray(PQgetvalue(row, 0, 1), PQgetlength(row, 0, 1), ids))
        return unreadable(*session_);
    return ResultSet(std::make_shared<ServerRows>(session_, oid, std::move(ids)));
}

Result<NearResult, CatalogueError> ServerCatalogue::findNear(const MeasuredQuery& query)
{
    auto current = session_->query("SELECT 'bearing'::regclass::oid::bigint", {});
    if (!current)
        return current.error();
    const auto oid = std::stoll(PQgetvalue(current.value().get(), 0, 0));
    if (!sizes_ || oid != sizesOid_) {
        // Each row names its table, so the sizes and their oid come from the same catalogue.
        auto all = session_->query(
            "SELECT tableoid::bigint, id, nei_jin, wai_jin, houdu, pingpai, leixing FROM bearing ORDER BY id", {});
        if (!all)
            return all.error();
        const auto* rows = all.value().get();
        const auto text = [&](int r, int c) {
            return std::string_view(PQgetvalue(rows, r, c), static_cast<std::size_t>(PQgetlength(rows, r, c)));
        };
        auto sizes = std::make_shared<SizeTable>();
        for (int r = 0; r < PQntuples(rows); ++r)
            sizes->add(std::stoll(PQgetvalue(rows, r, 1)), text(r, 2), text(r, 3), text(r, 4), text(r, 5), text(r, 6));
        sizesOid_ = PQntuples(rows) > 0 ? std::stoll(PQgetvalue(rows, 0, 0)) : oid;
        sizes_ = std::move(sizes);
    }
    return nearResult(sizes_->find(query), [&](std::vector<std::int64_t> ids) {
        return ResultSet(std::make_shared<ServerRows>(session_, sizesOid_, std::move(ids)));
    });
}

Result<ServerSummary, CatalogueError> ServerCatalogue::summary()
{
    auto count = session_->query("SELECT count(*) FROM bearing", {});
    if (!count)
        return count.error();
    auto indexes = session_->query("SELECT c.relname, pg_get_indexdef(i.indexrelid) FROM pg_index i "
                                   "JOIN pg_class c ON c.oid = i.indexrelid "
                                   "WHERE i.indrelid = 'bearing'::regclass ORDER BY c.relname",
                                   {});
    if (!indexes)
        return indexes.error();
    ServerSummary summary{std::stoull(PQgetvalue(count.value().get(), 0, 0)), {}};
    const auto* rows = indexes.value().get();
    for (int r = 0; r < PQntuples(rows); ++r)
        summary.indexes.push_back(std::string(PQgetvalue(rows, r, 0)) + ": " + PQgetvalue(rows, r, 1));
    return summary;
}

} // namespace vantorel
