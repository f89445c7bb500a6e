#pragma once

#include "catalogue/search_outcome.h"
#include "cli/cli_commands.h"

#include <string>

namespace vantorel {

// Writes the outcome as the window's "导出结果…" does, `format` "csv" or "xlsx": to --out (replacing an
// existing file only with --force; the caller has checked the target), or CSV to standard output
// without --out. Returns the exit code.
int writeSearchExport(const CliArgs& args, const SearchOutcome& outcome, const std::string& format,
                      CliContext& context);

} // namespace vantorel
