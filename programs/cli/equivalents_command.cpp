#include "catalogue/catalogue_store.h"
#include "catalogue/equivalents.h"
#include "cli/catalogue_source.h"
#include "cli/cli_commands.h"
#include "cli/lookup_output.h"

namespace vantorel {

int runEquivalents(const CliArgs& args, CliContext& context)
{
    const auto format = args.option("format").value_or("json");
    if (format != "json" && format != "tsv")
        return reportFailure("--format must be json or tsv", kExitUsage, context);
    const auto model = args.option("model").value_or("");
    if (model.empty())
        return reportFailure("give the model number with --model", kExitUsage, context);
    const auto kind = args.option("kind").value_or("新型号");
    if (modelKindFromText(kind) == ModelKind::None)
        return reportFailure("--kind must be 参照型号, 新型号 or 旧型号", kExitUsage, context);
    auto store = catalogueSource(args, context);
    if (!store)
        return reportFailure(store.error().message, store.error().code, context);
    const auto equivalents = findEquivalents(store.value(), model, kind);
    if (!equivalents)
        return reportCatalogueError(equivalents.error(), context);
    if (format == "json")
        writeEquivalentsJson(context.out, model, equivalents.value());
    else
        writeEquivalentsTsv(context.out, equivalents.value());
    return kExitOk;
}

} // namespace vantorel
