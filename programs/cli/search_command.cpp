#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"
#include "cli/catalogue_source.h"
#include "cli/cli_commands.h"
#include "cli/search_export.h"
#include "cli/search_output.h"

namespace vantorel {

namespace {

// Unset options keep the window's initial values.
SearchCriteria criteriaFrom(const CliArgs& args)
{
    SearchCriteria criteria;
    const auto take = [&](const char* name, std::string& field) {
        if (const auto value = args.option(name))
            field = *value;
    };
    take("model", criteria.modelNumber);
    take("kind", criteria.modelKind);
    take("brand", criteria.brand);
    take("type", criteria.type);
    take("inner", criteria.innerDiameter);
    take("outer", criteria.outerDiameter);
    take("thickness", criteria.thickness);
    return criteria;
}

} // namespace

int runSearch(const CliArgs& args, CliContext& context)
{
    const auto format = args.option("format").value_or("json");
    if (format != "json" && format != "tsv" && format != "csv" && format != "xlsx")
        return reportFailure("--format must be json, tsv, csv or xlsx", kExitUsage, context);
    const bool exported = format == "csv" || format == "xlsx";
    if (!exported && (args.option("out") || args.flags.contains("force")))
        return reportFailure("--out and --force go with --format csv or xlsx", kExitUsage, context);
    if (format == "xlsx" && !args.option("out"))
        return reportFailure("--format xlsx needs --out FILE", kExitUsage, context);
    if (const auto refused = refuseOutput(args, context, {catalogueFile(args, context)}))
        return *refused;
    auto store = catalogueSource(args, context);
    if (!store)
        return reportFailure(store.error().message, store.error().code, context);

    const auto criteria = criteriaFrom(args);
    if (!criteria.modelNumber.empty() && modelKindFromText(criteria.modelKind) == ModelKind::None)
        context.err << "vantorel-catalogue: warning: --kind " << criteria.modelKind
                    << " is not 参照型号, 新型号 or 旧型号; the model number is not used\n";
    const auto matching = args.flags.contains("tolerant") ? ModelMatching::Tolerant : ModelMatching::AsStored;
    const auto outcome = searchCatalogue(criteria, store.value(), matching);
    if (!outcome)
        return reportCatalogueError(outcome.error(), context);
    if (exported)
        return writeSearchExport(args, outcome.value(), format, context);
    if (format == "json")
        writeSearchJson(context.out, outcome.value());
    else
        writeSearchTsv(context.out, outcome.value());
    for (const ResultSet* result : {&outcome->fuzzy, outcome->exact ? &*outcome->exact : nullptr})
        if (result != nullptr && result->failed())
            return reportCatalogueError({result->failure(), store->location(), {}}, context);
    return kExitOk;
}

} // namespace vantorel
