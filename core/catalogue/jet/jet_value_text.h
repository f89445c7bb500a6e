#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/jet/libmdb.h"

namespace vantorel {

// Whether a column's text comes from libmdb's own conversion into a bound buffer (text, memo, Yes/No,
// Decimal, Replication ID); the other columns are read from the stored bytes mdb_fetch_row located.
[[nodiscard]] bool takesBoundText(const MdbColumn& column);

// The value of column in the row mdb_fetch_row last read, as Access shows it; NULL gives "", so do
// binary and OLE values. page is the data page that holds the row; bound is the column's bound buffer
// for columns that take bound text. Damaged positions give "" rather than a read outside the page.
[[nodiscard]] std::string jetValueText(const MdbColumn& column, std::span<const unsigned char> page,
                                       std::string_view bound);

// The number in a Byte, Integer or Long Integer column of the row mdb_fetch_row last read; none when
// it is NULL, damaged or of another type.
[[nodiscard]] std::optional<std::int32_t> jetIntegerValue(const MdbColumn& column, std::span<const unsigned char> page);

} // namespace vantorel
