#include "catalogue/jet_memory_catalogue.h"

#include "catalogue/catalogue_opener.h"
#include "catalogue/catalogue_schema.h"
#include "catalogue/row_inserter.h"

namespace vantorel {

Result<std::shared_ptr<CatalogueConnection>, CatalogueError> copyIntoMemory(const std::vector<CatalogueRow>& rows,
                                                                            const std::string& file)
{
    auto db = createMemoryCatalogue();
    const auto failed = [&] {
        return CatalogueError{CatalogueErrorKind::QueryFailed, file, "copying into memory: " + lastError(db.get())};
    };
    if (!db || !execute(db.get(), "BEGIN"))
        return failed();
    RowInserter inserter(db.get());
    if (!inserter.ok())
        return failed();
    for (const auto& row : rows)
        if (!inserter.insert(row))
            return failed();
    if (!execute(db.get(), kCreateBearingIndexes) || !execute(db.get(), "COMMIT")
        || !execute(db.get(), "PRAGMA query_only = 1"))
        return failed();
    auto connection = std::make_shared<CatalogueConnection>(std::move(db));
    if (!connection->ready())
        return failed();
    return connection;
}

} // namespace vantorel
