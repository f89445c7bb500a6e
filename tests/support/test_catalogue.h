#pragma once

#include "catalogue/catalogue_row.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vantorel::test {

// The password of the test catalogues (also in tests/data/test_password.txt).
inline constexpr const char* kTestPassword = "TestPass#2011";

// tests/data in the source tree.
[[nodiscard]] std::filesystem::path testDataFolder();
// ../shared/fixtures beside the project, where third-party test files live (may be absent).
[[nodiscard]] std::filesystem::path sharedFixturesFolder();

// Builds a catalogue at `target` from tests/data/small_catalogue.csv, keyed with kTestPassword.
void buildSmallCatalogue(const std::filesystem::path& target);
// Builds a catalogue at `target` from the given rows, keyed with `password`.
void buildCatalogue(const std::filesystem::path& target, const std::vector<CatalogueRow>& rows,
                    const std::string& password = kTestPassword);
// The rows of tests/data/small_catalogue.csv, in file order.
[[nodiscard]] std::vector<CatalogueRow> smallCatalogueRows();

// A generated cell such as "C17": the prefix followed by n. (Appended, not "C" + std::to_string(n),
// which GCC 12 warns about at -O3 with a false -Wrestrict.)
[[nodiscard]] std::string numbered(const char* prefix, std::size_t n);

// Lays out an application folder at `folder`: vantorel.ini with the test password and the sample
// company values, db1.lcz from the small catalogue, and img/ copied from assets/img when present.
void layOutAppFolder(const std::filesystem::path& folder);

} // namespace vantorel::test
