#include "cli/catalogue_source.h"

#include "catalogue/server/server_url.h"
#include "settings/app_settings.h"

namespace vantorel {

Result<Done, SourceFailure> checkUrlOption(const CliArgs& args)
{
    const auto url = args.option("url");
    if (!url)
        return Done{};
    if (args.option("catalogue"))
        return SourceFailure{kExitUsage, "give --url or --catalogue, not both"};
    if (auto checked = checkServerUrl(*url); !checked)
        return SourceFailure{kExitUsage, "--url: " + checked.error().message};
    return Done{};
}

std::string passwordSetting(const CliContext& context)
{
    auto settings = loadAppSettings(context.installation);
    return settings ? settings->cataloguePassword : std::string();
}

namespace {

// --password-file's first line, else the password setting.
Result<std::string, SourceFailure> serverPassword(const CliArgs& args, const CliContext& context)
{
    const auto file = args.option("password-file");
    if (!file)
        return passwordSetting(context);
    auto password = readPasswordFile(*file);
    if (!password)
        return SourceFailure{kExitFailed, password.error().message};
    return password.value();
}

} // namespace

Result<CatalogueStore, SourceFailure> catalogueSource(const CliArgs& args, CliContext& context)
{
    if (auto checked = checkUrlOption(args); !checked)
        return checked.error();
    auto url = args.option("url");
    if (!url && !args.option("catalogue")) {
        // A missing or unreadable settings file is reported below, where the password is read.
        if (auto settings = loadAppSettings(context.installation); settings && !settings->catalogueUrl.empty())
            url = settings->catalogueUrl;
    }
    if (url) {
        auto password = serverPassword(args, context);
        if (!password)
            return password.error();
        return CatalogueStore(ServerAddress{*url, password.value()});
    }
    auto password = resolvePassword(args, context);
    if (!password)
        return SourceFailure{kExitFailed, password.error().message};
    return CatalogueStore(catalogueFile(args, context), password.value());
}

} // namespace vantorel
