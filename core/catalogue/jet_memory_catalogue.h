#pragma once

#include "catalogue/catalogue_connection.h"
#include "catalogue/catalogue_error.h"
#include "common/result.h"

#include <memory>
#include <string>
#include <vector>

namespace vantorel {

// The rows (a Jet file's table `bearing`) in an indexed in-memory store that compares exactly as our own
// catalogues do; `file` names the source in errors.
[[nodiscard]] Result<std::shared_ptr<CatalogueConnection>, CatalogueError>
copyIntoMemory(const std::vector<CatalogueRow>& rows, const std::string& file);

} // namespace vantorel
