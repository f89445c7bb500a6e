#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_row.h"

#include <cstddef>
#include <memory>
#include <string>

namespace vantorel {

class RowBlockReader;

// The rows a query found, with their exact count. Rows are read from their reader only when asked for,
// a block at a time, so a full list of a million rows costs no more than the screen that shows it.
// Copies share the reader and the block cache. Use from one thread.
class ResultSet {
public:
    // No rows.
    ResultSet();
    // The rows `reader` supplies: a catalogue file's, a server's, or rows held in memory.
    explicit ResultSet(std::shared_ptr<RowBlockReader> reader);

    [[nodiscard]] std::size_t count() const;

    // The text of one cell, index < count(). The reference stays valid until the next call on any copy
    // of this result set. A row that cannot be read (a damaged page) reads as empty and sets failed().
    [[nodiscard]] const std::string& cell(std::size_t index, Column column) const;
    [[nodiscard]] CatalogueRow row(std::size_t index) const;
    // True once a row could not be read: its empty texts are not data, and whoever shows or writes
    // the rows must report the failure instead, as failure() names it.
    [[nodiscard]] bool failed() const;
    // Why rows could not be read: Damaged, or Replaced for a server's catalogue pushed over twice.
    [[nodiscard]] CatalogueErrorKind failure() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// Reads every row once; false when one cannot be read. For results small enough to be checked whole
// before they are shown (the nearest sizes, the equivalents of one designation).
[[nodiscard]] bool everyRowReadable(const ResultSet& rows);

} // namespace vantorel
