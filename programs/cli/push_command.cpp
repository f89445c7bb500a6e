#include "catalogue/catalogue_csv.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/server/catalogue_push.h"
#include "catalogue/server/server_url.h"
#include "cli/catalogue_source.h"
#include "cli/cli_commands.h"
#include "common/text_file.h"

namespace vantorel {

namespace {

// The rows of --csv, or of the catalogue file (--catalogue, else db1.lcz beside the program).
struct PushSource {
    RowFeed feed;
    std::size_t rows = 0; // 0 when not known before reading
};

Result<PushSource, SourceFailure> pushSource(const CliArgs& args, CliContext& context, std::string& csvText,
                                             std::optional<ResultSet>& catalogueRows)
{
    if (const auto csv = args.option("csv")) {
        auto text = readTextFile(*csv);
        if (!text)
            return SourceFailure{kExitFailed, text.error().message};
        csvText = std::move(text.value());
        return PushSource{[&csvText, file = *csv](const RowSink& sink) -> Result<Done> {
                              auto read = readCatalogueCsv(csvText, sink);
                              if (!read)
                                  return Error{file + ": " + read.error().message};
                              return Done{};
                          },
                          0};
    }
    auto password = resolvePassword(args, context);
    if (!password)
        return SourceFailure{kExitFailed, password.error().message};
    CatalogueStore store(catalogueFile(args, context), password.value());
    auto rows = store.run(fullListQuery());
    if (!rows)
        return SourceFailure{kExitCatalogue, rows.error().message()};
    catalogueRows = std::move(rows.value());
    return PushSource{[&catalogueRows](const RowSink& sink) -> Result<Done> {
                          for (std::size_t i = 0; i < catalogueRows->count(); ++i)
                              if (auto taken = sink(catalogueRows->row(i)); !taken)
                                  return taken;
                          return Done{};
                      },
                      catalogueRows->count()};
}

} // namespace

int runPush(const CliArgs& args, CliContext& context)
{
    const auto url = args.option("url");
    if (!url)
        return reportFailure("push needs --url", kExitUsage, context);
    if (args.option("csv") && args.option("catalogue"))
        return reportFailure("give --csv or --catalogue, not both", kExitUsage, context);
    if (auto checked = checkServerUrl(*url); !checked)
        return reportFailure("--url: " + checked.error().message, kExitUsage, context);
    // The password file, when given, keys the catalogue file; the server's login comes from the URL,
    // ~/.pgpass or the password setting.

    std::string csvText;
    std::optional<ResultSet> catalogueRows;
    auto source = pushSource(args, context, csvText, catalogueRows);
    if (!source)
        return reportFailure(source.error().message, source.error().code, context);

    std::string stage;
    const auto pushed = pushCatalogue(ServerAddress{*url, passwordSetting(context)}, source->feed, source->rows,
                                      [&](const std::string& now, std::size_t done, std::size_t total) {
                                          if (now == "loading") {
                                              showProgress(context, "loading", done, total);
                                          } else if (context.errIsTerminal && now != stage) {
                                              context.err << '\n' << now << "…" << std::flush;
                                          }
                                          stage = now;
                                      });
    if (context.errIsTerminal)
        context.err << '\n';
    if (!pushed)
        return reportFailure(pushed.error().message, kExitCatalogue, context);
    context.out << "pushed " << pushed.value() << " rows to " << displayedUrl(*url) << '\n';
    return kExitOk;
}

} // namespace vantorel
