#pragma once

#include "catalogue/catalogue_row.h"
#include "catalogue/result_set.h"
#include "catalogue/row_block_reader.h"

#include <memory>
#include <utility>
#include <vector>

namespace vantorel::test {

// Rows held in memory, for results that need no catalogue file. Counts the blocks read from it, so
// that tests can see what the result set's cache spares.
class MemoryRows final : public RowBlockReader {
public:
    explicit MemoryRows(std::vector<CatalogueRow> rows) : rows_(std::move(rows)) {}

    [[nodiscard]] std::size_t count() const override { return rows_.size(); }
    [[nodiscard]] bool read(std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out) override;

    [[nodiscard]] std::size_t blocksRead() const { return blocksRead_; }

private:
    std::vector<CatalogueRow> rows_;
    std::size_t blocksRead_ = 0;
};

// A result set over these rows.
[[nodiscard]] ResultSet resultOf(std::vector<CatalogueRow> rows);

} // namespace vantorel::test
