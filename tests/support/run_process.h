#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantorel::test {

struct ProcessOutput {
    int exitCode = -1; // -1 if it did not exit normally (a crash)
    std::string out;
    std::string err;
};

// Runs the program with the arguments, stdin closed, and collects what it wrote.
[[nodiscard]] ProcessOutput runProcess(const std::filesystem::path& program, const std::vector<std::string>& args);

} // namespace vantorel::test
