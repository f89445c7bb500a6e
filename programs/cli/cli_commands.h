#pragma once

#include "catalogue/catalogue_error.h"
#include "cli/cli_args.h"
#include "settings/installation.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantorel {

// Exit codes of vantorel-catalogue.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,    // the input was refused or the output could not be written
    kExitUsage = 2,     // the command line is wrong
    kExitCatalogue = 3, // the catalogue cannot be opened or read
};

// Where a command reads its defaults and writes its output.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    Installation installation;
    bool errIsTerminal = false; // progress is shown only on a terminal
};

int runBuild(const CliArgs& args, CliContext& context);
int runSearch(const CliArgs& args, CliContext& context);
int runExport(const CliArgs& args, CliContext& context);
int runInfo(const CliArgs& args, CliContext& context);
int runImportJet(const CliArgs& args, CliContext& context);
int runDecode(const CliArgs& args, CliContext& context);
int runNear(const CliArgs& args, CliContext& context);
int runEquivalents(const CliArgs& args, CliContext& context);
int runPush(const CliArgs& args, CliContext& context);

// --catalogue, else the installation's catalogue: the settings' [catalogue] file, or db1.lcz in the data
// folder (also when the settings cannot be read; resolvePassword reports that).
[[nodiscard]] std::filesystem::path catalogueFile(const CliArgs& args, const CliContext& context);
// The catalogue password: the first line of --password-file, else the password setting of vantorel.ini.
// An error names where the password came from and never contains it.
[[nodiscard]] Result<std::string> resolvePassword(const CliArgs& args, const CliContext& context);
// Checks --out, if given, before any work against `inputs`, the password files and vantorel.ini when
// it is read (see checkOutputTarget); prints the refusal and returns kExitFailed, or nothing.
[[nodiscard]] std::optional<int> refuseOutput(const CliArgs& args, CliContext& context,
                                              std::vector<std::filesystem::path> inputs);
// Prints the catalogue error and returns kExitCatalogue.
int reportCatalogueError(const CatalogueError& error, CliContext& context);
// Prints "vantorel-catalogue: message" and returns the code.
int reportFailure(const std::string& message, int code, CliContext& context);
// A terminal progress line that overwrites itself; nothing when stderr is not a terminal.
void showProgress(CliContext& context, const std::string& what, std::size_t done, std::size_t total);

} // namespace vantorel
