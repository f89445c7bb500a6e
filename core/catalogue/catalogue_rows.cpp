#include "catalogue/catalogue_rows.h"

#include <utility>

namespace vantorel {

CatalogueRows::CatalogueRows(std::shared_ptr<CatalogueConnection> connection, std::vector<std::int64_t> rowids)
    : connection_(std::move(connection)), rowids_(std::move(rowids)), count_(rowids_.size())
{
}

CatalogueRows::CatalogueRows(std::shared_ptr<CatalogueConnection> connection, std::int64_t firstRowid,
                             std::size_t count)
    : connection_(std::move(connection)), firstRowid_(firstRowid), count_(count)
{
}

bool CatalogueRows::read(std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out)
{
    if (rowids_.empty()) {
        const auto first = firstRowid_ + static_cast<std::int64_t>(begin);
        return connection_->fetchRange(first, first + static_cast<std::int64_t>(end - begin) - 1, out);
    }
    for (std::size_t i = begin; i < end; ++i)
        if (!connection_->fetchRow(rowids_[i], out))
            return false;
    return true;
}

} // namespace vantorel
