#pragma once

#include "catalogue/row_block_reader.h"
#include "catalogue/server/server_session.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantorel {

// The rows of one result on the server, read a block at a time by their ids. The table is held by its
// oid: a push that swaps a new catalogue in renames the one this result came from, and the rows are
// still read from it there, so a result never mixes two catalogues.
class ServerRows final : public RowBlockReader {
public:
    // Rows with these ids, in this order.
    ServerRows(std::shared_ptr<ServerSession> session, std::int64_t tableOid, std::vector<std::int64_t> ids);
    // Rows with ids first .. first+count-1.
    ServerRows(std::shared_ptr<ServerSession> session, std::int64_t tableOid, std::int64_t first, std::size_t count);

    [[nodiscard]] std::size_t count() const override { return count_; }
    [[nodiscard]] bool read(std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out) override;
    [[nodiscard]] CatalogueErrorKind failure() const override
    {
        return replaced_ ? CatalogueErrorKind::Replaced : CatalogueErrorKind::Damaged;
    }

private:
    [[nodiscard]] bool readFrom(const std::string& table, std::size_t begin, std::size_t end,
                                std::vector<CatalogueRow>& out);

    std::shared_ptr<ServerSession> session_;
    std::string tableOid_;
    std::vector<std::int64_t> ids_; // empty for a dense range
    std::int64_t first_ = 0;
    std::size_t count_ = 0;
    std::string table_ = "bearing"; // where the table is found now
    bool replaced_ = false;         // the table is gone: two pushes since the search
};

} // namespace vantorel
