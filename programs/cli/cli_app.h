#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel {

// Runs vantorel-catalogue with argv minus the program name; returns the exit code. Never throws.
int runCatalogueTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::filesystem::path& appFolder, bool errIsTerminal);

} // namespace vantorel
