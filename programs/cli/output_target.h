#pragma once

#include "common/result.h"

#include <filesystem>
#include <vector>

namespace vantorel {

// Checks the path a command is about to write, before any work: refused when it is a symbolic link to
// a file that does not exist, when it is the same file as one of the command's inputs (by device and
// inode, or by resolved path), or when it exists and `replace` is not set.
[[nodiscard]] Result<Done> checkOutputTarget(const std::filesystem::path& target,
                                             const std::vector<std::filesystem::path>& inputs, bool replace);

} // namespace vantorel
