#include "catalogue/catalogue_writer.h"
#include "catalogue/jet/jet_catalogue_reader.h"
#include "cli/cli_commands.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace vantorel {

namespace {

// "new_x=Data,can_x=ID": catalogue column = source column, separated by commas.
Result<std::map<Column, std::string>> parseColumnMap(const std::string& text)
{
    std::map<Column, std::string> map;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(',', start), text.size());
        const auto pair = text.substr(start, end - start);
        const auto equals = pair.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == pair.size())
            return Error{"--map takes COLUMN=SOURCE pairs separated by commas, not \"" + pair + "\""};
        const auto name = pair.substr(0, equals);
        const auto column = std::find(kColumnNames.begin(), kColumnNames.end(), name);
        if (column == kColumnNames.end())
            return Error{"--map: " + name + " is not a catalogue column"};
        map[static_cast<Column>(column - kColumnNames.begin())] = pair.substr(equals + 1);
        start = end + 1;
    }
    return map;
}

} // namespace

int runImportJet(const CliArgs& args, CliContext& context)
{
    const auto jet = args.option("jet");
    const auto out = args.option("out");
    if (!jet || !out)
        return reportFailure("import-jet needs --jet FILE and --out FILE", kExitUsage, context);
    if (const auto refused = refuseOutput(args, context, {*jet}))
        return *refused;
    JetReadOptions options;
    options.table = args.option("table").value_or("bearing");
    if (const auto map = args.option("map")) {
        auto parsed = parseColumnMap(*map);
        if (!parsed)
            return reportFailure(parsed.error().message, kExitUsage, context);
        options.columnMap = std::move(parsed.value());
    }
    options.progress = [&](std::size_t rows) { showProgress(context, "reading " + *jet, rows, 0); };

    std::string jetPassword; // a Jet file made without a password has the empty one
    if (const auto file = args.option("jet-password-file")) {
        auto read = readPasswordFile(*file);
        if (!read)
            return reportFailure(read.error().message, kExitFailed, context);
        jetPassword = read.value();
    }
    auto password = resolvePassword(args, context);
    if (!password)
        return reportFailure(password.error().message, kExitFailed, context);

    const auto rows = readJetCatalogue(*jet, jetPassword, options);
    if (context.errIsTerminal)
        context.err << '\n';
    if (!rows)
        return reportCatalogueError(rows.error(), context);
    auto writer = CatalogueWriter::start(*out, password.value(), args.flags.contains("force"));
    if (!writer)
        return reportFailure(writer.error().message, kExitFailed, context);
    for (const auto& row : rows.value())
        if (auto added = writer.value()->add(row); !added)
            return reportFailure(added.error().message, kExitFailed, context);
    if (auto finished = writer.value()->finish(); !finished)
        return reportFailure(finished.error().message, kExitFailed, context);
    context.out << "imported " << *jet << " into " << *out << ": " << rows->size() << " rows\n";
    return kExitOk;
}

} // namespace vantorel
