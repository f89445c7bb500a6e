#pragma once

#include "catalogue/catalogue_error.h"
#include "common/result.h"

#include <cstdint>
#include <filesystem>

namespace vantorel {

// What tells one catalogue file from another at the same path: a file replaced, copied over or
// changed in place (even with its modification time put back) gets a new identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0; // st_ctim: set by every write, and unlike st_mtim no one can set it back

    bool operator==(const FileIdentity&) const = default;
};

// The identity of a regular file; FileMissing or Unreadable (a directory, no permission) otherwise.
[[nodiscard]] Result<FileIdentity, CatalogueError> identityOf(const std::filesystem::path& file);

} // namespace vantorel
