#include "cli/cli_app.h"

#include "catalogue/catalogue_store.h"
#include "cli/cli_commands.h"
#include "settings/app_settings.h"

#include <exception>
#include <map>

namespace vantorel {

namespace {

constexpr const char* kUsage =
    "usage: vantorel-catalogue build --csv FILE --out FILE [--password-file FILE] [--force]\n"
    "       vantorel-catalogue search [--catalogue FILE] [--password-file FILE] [--kind T] [--model T]\n"
    "                          [--brand T] [--type T] [--inner T] [--outer T] [--thickness T] [--format json|tsv]\n"
    "       vantorel-catalogue export [--catalogue FILE] [--password-file FILE] [--out FILE] [--force]\n"
    "       vantorel-catalogue info [--catalogue FILE] [--password-file FILE]\n"
    "       vantorel-catalogue import-jet --jet FILE [--jet-password-file FILE] --out FILE [--password-file FILE]\n"
    "                          [--table NAME] [--map COLUMN=SOURCE,...] [--force]\n";

struct Command {
    int (*run)(const CliArgs&, CliContext&);
    std::set<std::string> valued;
    std::set<std::string> flags;
};

const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> table{
        {"build", {runBuild, {"csv", "out", "password-file"}, {"force"}}},
        {"search",
         {runSearch,
          {"catalogue", "password-file", "kind", "model", "brand", "type", "inner", "outer", "thickness", "format"},
          {}}},
        {"export", {runExport, {"catalogue", "password-file", "out"}, {"force"}}},
        {"info", {runInfo, {"catalogue", "password-file"}, {}}},
        {"import-jet", {runImportJet, {"jet", "jet-password-file", "out", "password-file", "table", "map"}, {"force"}}},
    };
    return table;
}

} // namespace

int runCatalogueTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::filesystem::path& appFolder, bool errIsTerminal)
{
    CliContext context{out, err, appFolder, errIsTerminal};
    if (!args.empty() && (args[0] == "--help" || args[0] == "help")) {
        out << kUsage;
        return kExitOk;
    }
    const auto command = args.empty() ? commands().end() : commands().find(args[0]);
    if (command == commands().end()) {
        err << "vantorel-catalogue: " << (args.empty() ? "no command given" : "unknown command: " + args[0]) << '\n'
            << kUsage;
        return kExitUsage;
    }
    auto parsed = parseCliArgs(args, command->second.valued, command->second.flags);
    if (!parsed) {
        err << "vantorel-catalogue: " << parsed.error().message << '\n' << kUsage;
        return kExitUsage;
    }
    try {
        return command->second.run(parsed.value(), context);
    } catch (const std::exception& e) {
        // Out of memory or a stream failure: reported, never a crash.
        return reportFailure(e.what(), kExitFailed, context);
    }
}

std::filesystem::path catalogueFile(const CliArgs& args, const CliContext& context)
{
    if (const auto file = args.option("catalogue"))
        return *file;
    return context.appFolder / kCatalogueFileName;
}

Result<std::string> resolvePassword(const CliArgs& args, const CliContext& context, const std::string& option)
{
    if (const auto file = args.option(option))
        return readPasswordFile(*file);
    auto settings = loadAppSettings(context.appFolder / kSettingsFileName);
    if (!settings)
        return settings.error();
    return settings->cataloguePassword;
}

int reportCatalogueError(const CatalogueError& error, CliContext& context)
{
    return reportFailure(error.message(), kExitCatalogue, context);
}

int reportFailure(const std::string& message, int code, CliContext& context)
{
    context.err << "vantorel-catalogue: " << message << '\n';
    return code;
}

void showProgress(CliContext& context, const std::string& what, std::size_t done, std::size_t total)
{
    if (!context.errIsTerminal)
        return;
    context.err << '\r' << what << ": " << done;
    if (total > 0)
        context.err << " (" << done * 100 / total << "%)";
    context.err << "   " << std::flush;
}

} // namespace vantorel
