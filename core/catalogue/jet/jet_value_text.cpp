#include "catalogue/jet/jet_value_text.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "catalogue/jet/access_value_text.h"

namespace vantorel {

namespace {

// The stored size of the fixed-size number and date types; 0 for the others.
std::size_t fixedSize(int type)
{
    switch (type) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_FLOAT:
        return 4;
    case MDB_MONEY:
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return 8;
    default:
        return 0;
    }
}

// The column's fixed-size value as a little-endian number; none when it is NULL, of another type, or
// placed outside the page.
std::optional<std::uint64_t> storedBits(const MdbColumn& column, std::span<const unsigned char> page)
{
    const std::size_t size = fixedSize(column.col_type);
    if (size == 0 || column.cur_value_len != static_cast<int>(size) || column.cur_value_start < 0
        || static_cast<std::size_t>(column.cur_value_start) + size > page.size()) {
        return std::nullopt;
    }
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        bits |= std::uint64_t{page[static_cast<std::size_t>(column.cur_value_start) + i]} << (8 * i);
    }
    return bits;
}

std::int32_t signedInteger(int type, std::uint64_t bits)
{
    switch (type) {
    case MDB_BYTE:
        return static_cast<std::uint8_t>(bits);
    case MDB_INT:
        return static_cast<std::int16_t>(bits);
    default:
        return static_cast<std::int32_t>(bits);
    }
}

std::string fixedValueText(int type, std::uint64_t bits)
{
    switch (type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return std::to_string(signedInteger(type, bits));
    case MDB_MONEY:
        return accessCurrencyText(static_cast<std::int64_t>(bits));
    case MDB_FLOAT:
        return accessSingleText(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    case MDB_DOUBLE:
        return accessDoubleText(std::bit_cast<double>(bits));
    default:
        return accessDateText(std::bit_cast<double>(bits));
    }
}

} // namespace

bool takesBoundText(const MdbColumn& column)
{
    switch (column.col_type) {
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_BOOL:
    case MDB_NUMERIC:
    case MDB_REPID:
        return true;
    default:
        return false;
    }
}

std::string jetValueText(const MdbColumn& column, std::span<const unsigned char> page, std::string_view bound)
{
    switch (column.col_type) {
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return std::string(bound);
    case MDB_BOOL:
        // Stored in the null mask, so never NULL; bound as "1" or "0" (see mdb_set_boolean_fmt_numbers).
        return bound == "1" ? "True" : "False";
    case MDB_NUMERIC:
        return trimmedDecimalText(bound);
    default: {
        const auto bits = storedBits(column, page);
        return bits ? fixedValueText(column.col_type, *bits) : std::string();
    }
    }
}

std::optional<std::int32_t> jetIntegerValue(const MdbColumn& column, std::span<const unsigned char> page)
{
    if (column.col_type != MDB_BYTE && column.col_type != MDB_INT && column.col_type != MDB_LONGINT) {
        return std::nullopt;
    }
    const auto bits = storedBits(column, page);
    return bits ? std::optional(signedInteger(column.col_type, *bits)) : std::nullopt;
}

} // namespace vantorel
