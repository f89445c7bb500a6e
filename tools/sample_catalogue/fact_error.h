#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantorel::sample {

// A defect in a fact file, reported as "file:line: message" so it can be fixed at once.
class FactError : public std::runtime_error {
public:
    FactError(const std::filesystem::path& file, std::size_t line, const std::string& message)
        : std::runtime_error(where(file, line) + message)
    {
    }

private:
    static std::string where(const std::filesystem::path& file, std::size_t line)
    {
        std::string text = file.string();
        if (line > 0)
            text.append(":").append(std::to_string(line));
        return text.append(": ");
    }
};

} // namespace vantorel::sample
