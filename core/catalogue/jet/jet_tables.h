#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_error.h"
#include "catalogue/jet/libmdb.h"
#include "common/result.h"

namespace vantorel {

// Whether two table or column names are the same to Jet, which ignores case (ASCII case here).
[[nodiscard]] bool sameJetName(std::string_view a, std::string_view b);

// The catalogue entry of the user table (not a system, linked or other object) of that name. An error
// about file: QueryFailed when the system tables cannot be read, NoBearingTable when there is none.
[[nodiscard]] Result<MdbCatalogEntry, CatalogueError> findUserTable(MdbHandle& mdb, const std::string& name,
                                                                    const std::string& file);

// The definition and columns of the table entry names, which must outlive it; QueryFailed about file
// when they cannot be read.
[[nodiscard]] Result<MdbTablePtr, CatalogueError> readTableDefinition(MdbCatalogEntry& entry, const std::string& file);

// The table's column at index, in libmdb's column order.
[[nodiscard]] MdbColumn& columnAt(const MdbTableDef& table, std::size_t index);

// The index of the table's column of that name, if it has one.
[[nodiscard]] std::optional<std::size_t> findColumn(const MdbTableDef& table, std::string_view name);

// A buffer that libmdb fills with the text of the column at index at every mdb_fetch_row; empty when
// libmdb refuses the binding.
[[nodiscard]] std::vector<char> bindText(MdbTableDef& table, std::size_t index);

// What libmdb last wrote into a buffer from bindText; nothing for an empty one.
[[nodiscard]] std::string_view boundText(const std::vector<char>& buffer);

} // namespace vantorel
