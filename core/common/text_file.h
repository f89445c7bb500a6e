#pragma once

#include "common/result.h"

#include <filesystem>
#include <string>

namespace vantorel {

// The whole content of a regular file, or an error naming the file and the cause. Refuses directories,
// devices and pipes, so that a wrong path cannot make a program read without end, and files over
// `maxBytes`, read whole into memory. The default, 4 GiB, is set by the largest file read here: a
// catalogue CSV, about 120 bytes a row (some 120 MB for a million rows). Settings and password files
// are far smaller, but a larger one is still read rather than refused.
[[nodiscard]] Result<std::string> readTextFile(const std::filesystem::path& file,
                                               std::uintmax_t maxBytes = std::uintmax_t{1} << 32);

} // namespace vantorel
