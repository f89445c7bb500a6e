#include "cli/search_export.h"

#include "cli/fd_output.h"
#include "export/result_export.h"
#include "window_decisions/export_columns.h"

namespace vantorel {

int writeSearchExport(const CliArgs& args, const SearchOutcome& outcome, const std::string& format, CliContext& context)
{
    const auto progress = [&context](std::size_t done, std::size_t total) {
        showProgress(context, "exporting", done, total);
        return true;
    };
    const auto out = args.option("out");
    const auto written =
        out ? exportResults(outcome, resultExportColumns(), format == "csv" ? ExportFormat::Csv : ExportFormat::Xlsx,
                            *out, args.flags.contains("force"), progress)
            : writeResultsCsv(outcome, resultExportColumns(), context.out, progress);
    if (context.errIsTerminal)
        context.err << '\n';
    if (written)
        return kExitOk;
    if (written.error().kind == ExportFailureKind::Damaged)
        return reportFailure((out ? *out + ": not written: " : "") + written.error().message, kExitCatalogue, context);
    if (!out)
        return reportFailure("standard output: cannot be written (" + outputFailure(context.out) + ")", kExitFailed,
                             context);
    const bool exists = written.error().kind == ExportFailureKind::TargetExists;
    return reportFailure(written.error().message + (exists ? " (use --force to replace it)" : ""), kExitFailed,
                         context);
}

} // namespace vantorel
