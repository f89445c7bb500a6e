#pragma once

#include "settings/installation.h"

#include <ostream>
#include <string>
#include <vector>

namespace vantorel {

// Runs vantorel-catalogue with argv minus the program name over the files of `installation`; returns
// the exit code. Never throws.
int runCatalogueTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const Installation& installation, bool errIsTerminal);

} // namespace vantorel
