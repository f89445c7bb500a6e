#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/catalogue_opener.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/file_identity.h"
#include "common/result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantorel {

// Where copies of Jet catalogues are kept between runs: vantorel/ in $XDG_CACHE_HOME, else in
// $HOME/.cache; nothing when neither is set. Never beside the catalogue itself.
[[nodiscard]] std::optional<std::filesystem::path> jetCopyFolder();

// The copy's file in `folder` for the Jet catalogue at `file` with this identity: "jet-P-I.lcz", P and I
// hexadecimal hashes of the absolute path and of the identity, so a changed file has another copy.
[[nodiscard]] std::filesystem::path jetCopyFile(const std::filesystem::path& folder, const std::filesystem::path& file,
                                                const FileIdentity& identity);

using JetRowReader = std::function<Result<std::vector<CatalogueRow>, CatalogueError>()>;

// A Jet catalogue through its kept copy: the copy for the file as it is now, when `folder` holds one that
// opens with `password`; else the rows `readRows` gives, copied into memory, and a copy of them written
// into `folder` for the next run (a catalogue file keyed with `password`, as `build` writes one; older
// copies of the same path go). Without a folder, or for a password a catalogue cannot be keyed with, only
// the memory copy is made; a copy that cannot be written is no error. The caller checks the Jet file's
// password before it passes a folder: a kept copy does not.
[[nodiscard]] Result<OpenedCatalogue, CatalogueError>
openJetThroughCopy(const std::filesystem::path& file, const std::string& password,
                   const std::optional<std::filesystem::path>& folder, const JetRowReader& readRows);

} // namespace vantorel
