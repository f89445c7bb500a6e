#pragma once

#include "catalogue/catalogue_row.h"
#include "catalogue/sqlite_db.h"
#include "common/result.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vantorel {

class RowInserter;

// Writes a new catalogue file. Rows go into a temporary file beside the target; only finish() puts it in
// place, by an atomic rename, so a failed or abandoned build never leaves a half-written catalogue nor
// touches an existing one. The only part of the system that writes a catalogue.
class CatalogueWriter {
public:
    // Starts a build of `target`, keyed with `password` (13 printable ASCII characters). Refuses an
    // existing target unless `replace` is set.
    [[nodiscard]] static Result<std::unique_ptr<CatalogueWriter>> start(const std::filesystem::path& target,
                                                                        const std::string& password, bool replace);
    ~CatalogueWriter();
    CatalogueWriter(const CatalogueWriter&) = delete;
    CatalogueWriter& operator=(const CatalogueWriter&) = delete;

    [[nodiscard]] Result<Done> add(const CatalogueRow& row);
    // Builds the indexes, syncs the file and renames it over the target.
    [[nodiscard]] Result<Done> finish();

    [[nodiscard]] std::size_t rowsAdded() const { return rows_; }

private:
    CatalogueWriter(std::filesystem::path target, std::filesystem::path temporary, bool replace, SqliteDb db);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool replace_;
    SqliteDb db_;
    std::unique_ptr<RowInserter> inserter_;
    std::size_t rows_ = 0;
    bool finished_ = false;
};

} // namespace vantorel
