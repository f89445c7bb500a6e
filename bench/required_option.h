#pragma once

#include <string>

namespace vantorel::bench {

// The value of `NAME VALUE` among a bench program's arguments; exits with a usage message (status 2)
// when it is missing.
[[nodiscard]] std::string requiredOption(int argc, char** argv, const std::string& name);

} // namespace vantorel::bench
