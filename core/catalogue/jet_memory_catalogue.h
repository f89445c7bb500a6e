#pragma once

#include "catalogue/catalogue_connection.h"
#include "catalogue/catalogue_error.h"
#include "common/result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantorel {

// Checks a Jet 4.0 file's password, then copies its table `bearing` into an indexed in-memory store that
// compares exactly as our own catalogues do. The Jet file is only read.
[[nodiscard]] Result<std::shared_ptr<CatalogueConnection>, CatalogueError>
loadJetIntoMemory(const std::filesystem::path& file, const std::string& password);

// The rows in an indexed in-memory catalogue; `file` names the source in errors.
[[nodiscard]] Result<std::shared_ptr<CatalogueConnection>, CatalogueError>
copyIntoMemory(const std::vector<CatalogueRow>& rows, const std::string& file);

} // namespace vantorel
