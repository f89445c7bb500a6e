#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_row.h"
#include "common/result.h"

namespace vantorel {

// What to read from a Jet 4 catalogue file.
struct JetReadOptions {
    // The table to read, found regardless of ASCII case as Jet finds names.
    std::string table = "bearing";
    // The source column each catalogue column reads, also regardless of ASCII case. When empty, every
    // catalogue column reads the column of its own name (kColumnNames) and all nine must exist;
    // otherwise the mapped ones read their source, which must exist, and the rest stay empty texts.
    std::map<Column, std::string> columnMap;
    // Told the number of rows read so far, every 1024 rows and once more when all are read.
    std::function<void(std::size_t rowsRead)> progress;
};

// Every row of the table in stored order, each value as UTF-8 text as an Access datasheet shows it
// (see access_value_text.h; NULL, binary and OLE values are empty texts). The password is checked
// against the file's header before any table is read, and no error ever carries it. Failures, in the
// order they are checked: FileMissing, Unreadable, NotACatalogue, UnsupportedJet (Jet 3 or ACE),
// WrongPassword, NoBearingTable, MissingColumn; QueryFailed where libmdb cannot read the system
// tables or the table's definition (a damaged file). Never prints: libmdb's own complaints are muted.
[[nodiscard]] Result<std::vector<CatalogueRow>, CatalogueError>
readJetCatalogue(const std::filesystem::path& file, std::string_view password, const JetReadOptions& options = {});

} // namespace vantorel
