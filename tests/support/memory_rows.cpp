#include "tests/support/memory_rows.h"

namespace vantorel::test {

bool MemoryRows::read(std::size_t begin, std::size_t end, std::vector<CatalogueRow>& out)
{
    ++blocksRead_;
    out.insert(out.end(), rows_.begin() + static_cast<std::ptrdiff_t>(begin),
               rows_.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

ResultSet resultOf(std::vector<CatalogueRow> rows)
{
    return ResultSet(std::make_shared<MemoryRows>(std::move(rows)));
}

} // namespace vantorel::test
