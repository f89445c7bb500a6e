#pragma once

#include "catalogue_facts.h"

#include <filesystem>

namespace vantorel::sample {

// One step per fact file, in dependency order; each checks what it reads against
// what earlier steps loaded and fails with the offending file and line.
void loadTypes(CatalogueFacts& facts, const std::filesystem::path& dataDir);
void loadSeries(CatalogueFacts& facts, const std::filesystem::path& dataDir);
void loadOptions(CatalogueFacts& facts, const std::filesystem::path& dataDir);
void loadDesignationTemplates(CatalogueFacts& facts, const std::filesystem::path& dataDir);
void loadDesignationSuffixes(CatalogueFacts& facts, const std::filesystem::path& dataDir);
void loadBrands(CatalogueFacts& facts, const std::filesystem::path& dataDir);
void loadOldNumberRules(CatalogueFacts& facts, const std::filesystem::path& dataDir);

} // namespace vantorel::sample
