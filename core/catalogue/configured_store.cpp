#include "catalogue/configured_store.h"

namespace vantorel {

CatalogueStore configuredStore(const AppSettings& settings)
{
    if (!settings.catalogueUrl.empty())
        return CatalogueStore(ServerAddress{settings.catalogueUrl, settings.cataloguePassword});
    return CatalogueStore(settings.catalogueFile, settings.cataloguePassword);
}

} // namespace vantorel
