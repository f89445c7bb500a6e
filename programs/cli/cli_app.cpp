#include "cli/cli_app.h"

#include "catalogue/catalogue_password.h"
#include "catalogue/catalogue_store.h"
#include "cli/cli_commands.h"
#include "cli/fd_output.h"
#include "cli/output_target.h"
#include "settings/app_settings.h"

#include <exception>
#include <map>
#include <new>

namespace vantorel {

namespace {

constexpr const char* kUsage =
    "usage: vantorel-catalogue build --csv FILE --out FILE [--password-file FILE] [--encoding utf-8|gb18030]\n"
    "                          [--force]\n"
    "       vantorel-catalogue search [--catalogue FILE | --url URL] [--password-file FILE] [--kind T] [--model T]\n"
    "                          [--brand T] [--type T] [--inner T] [--outer T] [--thickness T] [--tolerant]\n"
    "                          [--format json|tsv | --format csv [--out FILE [--force]] | --format xlsx --out FILE\n"
    "                          [--force]]\n"
    "       vantorel-catalogue export [--catalogue FILE | --url URL] [--password-file FILE] [--out FILE] [--force]\n"
    "       vantorel-catalogue info [--catalogue FILE | --url URL] [--password-file FILE]\n"
    "       vantorel-catalogue push --url URL [--catalogue FILE | --csv FILE] [--password-file FILE]\n"
    "       vantorel-catalogue import-jet --jet FILE [--jet-password-file FILE] --out FILE [--password-file FILE]\n"
    "                          [--table NAME] [--map COLUMN=SOURCE,...] [--force]\n"
    "       vantorel-catalogue decode TEXT [--format json|text]\n"
    "       vantorel-catalogue near [--catalogue FILE | --url URL] [--password-file FILE] [--inner D] [--outer D]\n"
    "                          [--thickness D] [--tolerance MM] [--type T] [--brand B] [--limit N] [--format "
    "json|tsv]\n"
    "       vantorel-catalogue equivalents [--catalogue FILE | --url URL] [--password-file FILE] --model X\n"
    "                          [--kind K] [--format json|tsv]\n";

constexpr const char* kVersion = "vantorel-catalogue " VANTOREL_VERSION "\n";

// The options that name a file; an empty one is a usage error.
const std::set<std::string> kPathOptions{"csv", "out", "catalogue", "password-file", "jet", "jet-password-file"};

struct Command {
    int (*run)(const CliArgs&, CliContext&);
    std::set<std::string> valued;
    std::set<std::string> flags;
    std::size_t operands = 0;
};

const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> table{
        {"build", {runBuild, {"csv", "out", "password-file", "encoding"}, {"force"}}},
        {"search",
         {runSearch,
          {"catalogue", "url", "password-file", "kind", "model", "brand", "type", "inner", "outer", "thickness",
           "format", "out"},
          {"tolerant", "force"}}},
        {"export", {runExport, {"catalogue", "url", "password-file", "out"}, {"force"}}},
        {"info", {runInfo, {"catalogue", "url", "password-file"}, {}}},
        {"push", {runPush, {"url", "catalogue", "csv", "password-file"}, {}}},
        {"import-jet", {runImportJet, {"jet", "jet-password-file", "out", "password-file", "table", "map"}, {"force"}}},
        {"decode", {runDecode, {"format"}, {}, 1}},
        {"near",
         {runNear,
          {"catalogue", "url", "password-file", "inner", "outer", "thickness", "tolerance", "type", "brand", "limit",
           "format"},
          {}}},
        {"equivalents", {runEquivalents, {"catalogue", "url", "password-file", "model", "kind", "format"}, {}}},
    };
    return table;
}

Result<CliArgs> parseCommand(const std::vector<std::string>& args, const Command& command)
{
    auto flags = command.flags;
    flags.insert("help");
    auto parsed = parseCliArgs(args, command.valued, flags, command.operands);
    if (!parsed)
        return parsed;
    for (const auto& [name, value] : parsed->options)
        if (value.empty() && kPathOptions.contains(name))
            return Error{"--" + name + ": the path is empty"};
    return parsed;
}

int runParsed(const std::vector<std::string>& args, CliContext& context)
{
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        context.out << kUsage;
        return kExitOk;
    }
    if (!args.empty() && args[0] == "--version") {
        context.out << kVersion;
        return kExitOk;
    }
    const auto command = args.empty() ? commands().end() : commands().find(args[0]);
    if (command == commands().end()) {
        context.err << "vantorel-catalogue: " << (args.empty() ? "no command given" : "unknown command: " + args[0])
                    << '\n'
                    << kUsage;
        return kExitUsage;
    }
    auto parsed = parseCommand(args, command->second);
    if (!parsed) {
        context.err << "vantorel-catalogue: " << parsed.error().message << '\n' << kUsage;
        return kExitUsage;
    }
    if (parsed->flags.contains("help")) {
        context.out << kUsage;
        return kExitOk;
    }
    return command->second.run(parsed.value(), context);
}

} // namespace

int runCatalogueTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const Installation& installation, bool errIsTerminal)
{
    CliContext context{out, err, installation, errIsTerminal};
    int code = kExitOk;
    try {
        code = runParsed(args, context);
    } catch (const std::bad_alloc&) {
        // No allocation here: memory is what ran out.
        err << "vantorel-catalogue: out of memory: the command needs more memory than it may use\n";
        return kExitFailed;
    } catch (const std::exception& e) {
        // A stream or library failure: reported, never a crash.
        return reportFailure(e.what(), kExitFailed, context);
    }
    if (!out.flush())
        return reportFailure("standard output: cannot be written (" + outputFailure(out) + ")", kExitFailed, context);
    return code;
}

std::filesystem::path catalogueFile(const CliArgs& args, const CliContext& context)
{
    if (const auto file = args.option("catalogue"))
        return *file;
    const auto settings = loadAppSettings(context.installation);
    return settings ? settings->catalogueFile : context.installation.dataFolder / kCatalogueFileName;
}

namespace {

// The settings files that are there (the first even when it is not), for a message about a setting.
std::string settingsNames(const CliContext& context)
{
    std::string names;
    for (const auto& file : context.installation.settingsFiles) {
        std::error_code ec;
        if (!names.empty() && !std::filesystem::exists(file, ec))
            continue;
        names.append(names.empty() ? "" : " and ").append(file.string());
    }
    return names;
}

} // namespace

Result<std::string> resolvePassword(const CliArgs& args, const CliContext& context)
{
    if (const auto file = args.option("password-file")) {
        auto password = readPasswordFile(*file);
        if (password && !isValidCataloguePassword(password.value()))
            return Error{*file + ": the password on its first line must be 13 printable ASCII characters"};
        return password;
    }
    auto settings = loadAppSettings(context.installation);
    if (!settings)
        return Error{settings.error().message};
    if (!settings->cataloguePasswordSet)
        return Error{settingsNames(context) + ": the [catalogue] password setting is missing"};
    if (!isValidCataloguePassword(settings->cataloguePassword))
        return Error{settingsNames(context)
                     + ": the [catalogue] password setting must be 13 printable ASCII characters"};
    return settings->cataloguePassword;
}

std::optional<int> refuseOutput(const CliArgs& args, CliContext& context, std::vector<std::filesystem::path> inputs)
{
    const auto out = args.option("out");
    if (!out)
        return std::nullopt;
    for (const char* option : {"password-file", "jet-password-file"})
        if (const auto file = args.option(option))
            inputs.emplace_back(*file);
    if (!args.option("password-file"))
        for (const auto& file : context.installation.settingsFiles)
            inputs.push_back(file);
    if (auto checked = checkOutputTarget(*out, inputs, args.flags.contains("force")); !checked)
        return reportFailure(checked.error().message, kExitFailed, context);
    return std::nullopt;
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
