#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_row.h"

#include <cstddef>
#include <vector>

namespace vantorel {

// Where a ResultSet reads its rows from, a block at a time: a catalogue that is not a local file (a
// server) supplies one of these.
class RowBlockReader {
public:
    virtual ~RowBlockReader() = default;

    [[nodiscard]] virtual std::size_t count() const = 0;
    // Appends rows begin .. end-1 of the result in order; false if they could not be read.
    [[nodiscard]] virtual bool read(std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out) = 0;
    // Why a read failed: damaged rows, unless the reader knows better.
    [[nodiscard]] virtual CatalogueErrorKind failure() const { return CatalogueErrorKind::Damaged; }
};

} // namespace vantorel
