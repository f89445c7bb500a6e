#pragma once

#include "catalogue/catalogue_store.h"
#include "cli/cli_commands.h"

#include <string>

namespace vantorel {

// Why a command could not name its catalogue, and the exit code that says so.
struct SourceFailure {
    int code;
    std::string message;
};

// The catalogue a command reads: the server of --url, the file of --catalogue, else the server of the
// `[catalogue] url` setting, else db1.lcz beside the program. A file opens with the catalogue password
// (resolvePassword); a server gets the first line of --password-file, else the password setting, to
// use only where neither the URL nor ~/.pgpass gives one.
[[nodiscard]] Result<CatalogueStore, SourceFailure> catalogueSource(const CliArgs& args, CliContext& context);

// The password setting of vantorel.ini, or none where the file cannot be read.
[[nodiscard]] std::string passwordSetting(const CliContext& context);

// Checks --url, if given: a usage error unless it is a postgresql:// or postgres:// URI.
[[nodiscard]] Result<Done, SourceFailure> checkUrlOption(const CliArgs& args);

} // namespace vantorel
