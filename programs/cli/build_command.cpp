#include "catalogue/catalogue_csv.h"
#include "catalogue/catalogue_writer.h"
#include "cli/cli_commands.h"
#include "common/text_encoding.h"
#include "common/text_file.h"

#include <utf8.h>

namespace vantorel {

int runBuild(const CliArgs& args, CliContext& context)
{
    const auto csv = args.option("csv");
    const auto out = args.option("out");
    if (!csv || !out)
        return reportFailure("build needs --csv FILE and --out FILE", kExitUsage, context);
    const auto encoding = args.option("encoding").value_or("utf-8");
    if (encoding != "utf-8" && encoding != "gb18030")
        return reportFailure("--encoding must be utf-8 or gb18030", kExitUsage, context);
    if (const auto refused = refuseOutput(args, context, {*csv}))
        return *refused;
    auto password = resolvePassword(args, context);
    if (!password)
        return reportFailure(password.error().message, kExitFailed, context);
    auto text = readTextFile(*csv);
    if (!text)
        return reportFailure(text.error().message, kExitFailed, context);
    if (encoding == "gb18030") {
        auto converted = gb18030ToUtf8(text.value());
        if (!converted)
            return reportFailure(*csv + ": " + converted.error().message + " (nothing was written)", kExitFailed,
                                 context);
        text = std::move(converted);
    }
    // A CSV saved as "ANSI" on Chinese Windows is GBK: the refusal says what to do about it.
    const char* hint = encoding == "utf-8" && !utf8::is_valid(text->begin(), text->end())
                           ? "; save the file as UTF-8, or pass --encoding gb18030"
                           : "";

    auto writer = CatalogueWriter::start(*out, password.value(), args.flags.contains("force"));
    if (!writer)
        return reportFailure(writer.error().message, kExitFailed, context);
    auto& catalogue = *writer.value();
    const auto read = readCatalogueCsv(
        text.value(), [&](const CatalogueRow& row) { return catalogue.add(row); },
        [&](std::size_t done, std::size_t total) { showProgress(context, "reading " + *csv, done, total); });
    if (context.errIsTerminal)
        context.err << '\n';
    if (!read)
        return reportFailure(*csv + ": " + read.error().message + " (nothing was written)" + hint, kExitFailed,
                             context);
    if (context.errIsTerminal)
        context.err << "building indexes..." << std::endl;
    if (auto finished = catalogue.finish(); !finished)
        return reportFailure(finished.error().message, kExitFailed, context);
    context.out << "built " << *out << ": " << read.value() << " rows\n";
    return kExitOk;
}

} // namespace vantorel
