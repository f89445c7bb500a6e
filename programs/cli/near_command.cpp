#include "catalogue/catalogue_store.h"
#include "cli/catalogue_source.h"
#include "cli/cli_commands.h"
#include "cli/lookup_output.h"

#include <charconv>

namespace vantorel {

namespace {

// A length option: absent, a length, or a message saying why the text is none.
Result<std::optional<LengthUnits>> lengthOption(const CliArgs& args, const std::string& name)
{
    const auto text = args.option(name);
    if (!text)
        return std::optional<LengthUnits>{};
    if (const auto length = parseMillimetres(*text))
        return std::optional<LengthUnits>{*length};
    return Error{"--" + name + " must be a length in millimetres (digits with one decimal point or comma), not \""
                 + *text + "\""};
}

Result<MeasuredQuery> measuredQuery(const CliArgs& args)
{
    MeasuredQuery query;
    for (const auto& [name, field] : {std::pair{"inner", &query.inner}, std::pair{"outer", &query.outer},
                                      std::pair{"thickness", &query.thickness}}) {
        auto length = lengthOption(args, name);
        if (!length)
            return length.error();
        *field = length.value();
    }
    auto tolerance = lengthOption(args, "tolerance");
    if (!tolerance)
        return tolerance.error();
    query.tolerance = tolerance.value().value_or(query.tolerance);
    if (const auto limit = args.option("limit")) {
        const auto* end = limit->data() + limit->size();
        const auto parsed = std::from_chars(limit->data(), end, query.limit);
        if (limit->empty() || parsed.ec != std::errc() || parsed.ptr != end)
            return Error{"--limit must be a whole number of rows, not \"" + *limit + "\""};
    }
    query.type = args.option("type");
    query.brand = args.option("brand");
    return query;
}

} // namespace

int runNear(const CliArgs& args, CliContext& context)
{
    const auto format = args.option("format").value_or("json");
    if (format != "json" && format != "tsv")
        return reportFailure("--format must be json or tsv", kExitUsage, context);
    const auto query = measuredQuery(args);
    if (!query)
        return reportFailure(query.error().message, kExitFailed, context);
    if (!query->hasAnyDimension())
        return reportFailure("give at least one of --inner, --outer and --thickness", kExitUsage, context);
    auto store = catalogueSource(args, context);
    if (!store)
        return reportFailure(store.error().message, store.error().code, context);
    const auto result = store->findNear(query.value());
    if (!result)
        return reportCatalogueError(result.error(), context);
    if (format == "json")
        writeNearJson(context.out, result.value());
    else
        writeNearTsv(context.out, result.value());
    return kExitOk;
}

} // namespace vantorel
