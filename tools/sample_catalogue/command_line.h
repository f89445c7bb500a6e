#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantorel::sample {

struct CommandLine {
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> outFile; // stdout when absent
    std::optional<std::size_t> rows;              // natural catalogue when absent
    bool help = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kUsage = "usage: vantorel-sample-gen [--data DIR] [--out FILE] [--rows N]\n";

// Parses the arguments after the program name. Throws UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& defaultDataDir);

} // namespace vantorel::sample
