#pragma once

#include "catalogue/catalogue_connection.h"
#include "catalogue/row_block_reader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vantorel {

// The rows of one result in an open catalogue, by rowid: listed, or a range without gaps.
class CatalogueRows final : public RowBlockReader {
public:
    // Rows with the given rowids, in that order.
    CatalogueRows(std::shared_ptr<CatalogueConnection> connection, std::vector<std::int64_t> rowids);
    // Rows with rowids first .. first+count-1.
    CatalogueRows(std::shared_ptr<CatalogueConnection> connection, std::int64_t firstRowid, std::size_t count);

    [[nodiscard]] std::size_t count() const override { return count_; }
    [[nodiscard]] bool read(std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out) override;

private:
    std::shared_ptr<CatalogueConnection> connection_;
    std::vector<std::int64_t> rowids_; // empty for a range
    std::int64_t firstRowid_ = 0;
    std::size_t count_ = 0;
};

} // namespace vantorel
