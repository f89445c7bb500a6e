#pragma once

#include "catalogue/catalogue_row.h"
#include "common/result.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vantorel {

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

private:
    struct Impl;
    explicit CatalogueWriter(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace vantorel
