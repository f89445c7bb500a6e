#pragma once

#include "catalogue/catalogue_store.h"
#include "settings/app_settings.h"

namespace vantorel {

// The catalogue the installation's settings name: the server of `[catalogue] url` when set, else the
// catalogue file. The password setting keys the file, or is offered to a server that asks for one.
[[nodiscard]] CatalogueStore configuredStore(const AppSettings& settings);

} // namespace vantorel
