#pragma once

#include "catalogue/catalogue_row.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantorel {

class CatalogueConnection;

// The rows a query found, with their exact count. Rows are read from the catalogue only when asked for,
// a block at a time, so a full list of a million rows costs no more than the screen that shows it.
// Copies share the rows and the block cache. Use from one thread.
class ResultSet {
public:
    // No rows.
    ResultSet();
    // Rows with the given rowids, in that order.
    ResultSet(std::shared_ptr<CatalogueConnection> connection, std::vector<std::int64_t> rowids);
    // Rows with rowids first .. first+count-1.
    ResultSet(std::shared_ptr<CatalogueConnection> connection, std::int64_t firstRowid, std::size_t count);

    [[nodiscard]] std::size_t count() const;

    // The text of one cell, index < count(). The reference stays valid until the next call on any copy
    // of this result set. A row that cannot be read any more (the file damaged meanwhile) reads as empty.
    [[nodiscard]] const std::string& cell(std::size_t index, Column column) const;
    [[nodiscard]] CatalogueRow row(std::size_t index) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace vantorel
