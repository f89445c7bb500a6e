#include "command_line.h"

#include <charconv>

namespace vantorel::sample {
namespace {

std::size_t rowCount(const std::string& text)
{
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || fault != std::errc() || stop != end)
        throw UsageError("--rows takes a whole number of rows, not '" + text + "'");
    return value;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& defaultDataDir)
{
    CommandLine result{defaultDataDir, std::nullopt, std::nullopt, false};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            continue;
        }
        if (arg != "--data" && arg != "--out" && arg != "--rows")
            throw UsageError("unknown argument '" + arg + "'");
        if (i + 1 == args.size())
            throw UsageError(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--data")
            result.dataDir = value;
        else if (arg == "--out")
            result.outFile = value;
        else
            result.rows = rowCount(value);
    }
    return result;
}

} // namespace vantorel::sample
