#pragma once

#include <filesystem>

namespace vantorel {

// The folder of the running executable: where an installation keeps vantorel.ini, db1.lcz and img/.
// Falls back to the current folder if the platform cannot tell.
[[nodiscard]] std::filesystem::path applicationFolder();

} // namespace vantorel
