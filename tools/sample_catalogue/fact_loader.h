#pragma once

#include "catalogue_facts.h"

#include <filesystem>

namespace vantorel::sample {

// Reads and cross-checks every fact file of the data folder. Throws FactError.
CatalogueFacts loadCatalogueFacts(const std::filesystem::path& dataDir);

} // namespace vantorel::sample
