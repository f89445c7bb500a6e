#pragma once

#include "common/result.h"

#include <filesystem>
#include <string>

namespace vantorel {

// The whole content of a file, or an error naming the file and the cause. Refuses directories and
// files over `maxBytes`, so that a wrong path cannot make a program read a device or a huge file.
[[nodiscard]] Result<std::string> readTextFile(const std::filesystem::path& file,
                                               std::uintmax_t maxBytes = std::uintmax_t{1} << 32);

} // namespace vantorel
