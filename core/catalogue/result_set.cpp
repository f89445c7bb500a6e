#include "catalogue/result_set.h"

#include "catalogue/row_block_reader.h"

#include <algorithm>
#include <list>
#include <utility>

namespace vantorel {

namespace {

// About a screen of a grid: the first screen of a search reads no more rows than it shows.
constexpr std::size_t kBlockRows = 48;
constexpr std::size_t kCachedBlocks = 32;

struct Block {
    std::size_t number;
    std::vector<CatalogueRow> rows;
};

} // namespace

struct ResultSet::Shared {
    std::shared_ptr<RowBlockReader> reader; // none for no rows
    std::size_t count = 0;
    std::list<Block> blocks; // most recently used first
    bool failed = false;

    const Block& block(std::size_t number)
    {
        const auto hit = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return b.number == number; });
        if (hit != blocks.end()) {
            blocks.splice(blocks.begin(), blocks, hit);
            return blocks.front();
        }
        if (blocks.size() >= kCachedBlocks)
            blocks.pop_back();
        blocks.push_front(load(number));
        return blocks.front();
    }

    Block load(std::size_t number)
    {
        Block loaded{number, {}};
        const std::size_t begin = number * kBlockRows;
        const std::size_t end = std::min(count, begin + kBlockRows);
        loaded.rows.reserve(end - begin);
        const bool readable = reader->read(begin, end, loaded.rows);
        // Whatever could not be read is empty rather than shifting the rows that could, and marks the
        // result failed.
        if (!readable || loaded.rows.size() != end - begin) {
            loaded.rows.assign(end - begin, CatalogueRow{});
            failed = true;
        }
        return loaded;
    }
};

ResultSet::ResultSet() : shared_(std::make_shared<Shared>()) {}

ResultSet::ResultSet(std::shared_ptr<RowBlockReader> reader) : shared_(std::make_shared<Shared>())
{
    shared_->count = reader->count();
    shared_->reader = std::move(reader);
}

std::size_t ResultSet::count() const
{
    return shared_->count;
}

const std::string& ResultSet::cell(std::size_t index, Column column) const
{
    const auto& block = shared_->block(index / kBlockRows);
    return block.rows[index % kBlockRows][column];
}

bool ResultSet::failed() const
{
    return shared_->failed;
}

CatalogueErrorKind ResultSet::failure() const
{
    return shared_->reader ? shared_->reader->failure() : CatalogueErrorKind::Damaged;
}

CatalogueRow ResultSet::row(std::size_t index) const
{
    return shared_->block(index / kBlockRows).rows[index % kBlockRows];
}

bool everyRowReadable(const ResultSet& rows)
{
    for (std::size_t i = 0; i < rows.count() && !rows.failed(); ++i)
        (void)rows.cell(i, CanX);
    return !rows.failed();
}

} // namespace vantorel
