#include "designation/size_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vantorel {

namespace {

constexpr LengthUnits kNotANumber = std::numeric_limits<LengthUnits>::min();
constexpr std::uint32_t kAnyName = UINT32_MAX - 1;

std::string asciiFolded(std::string_view text)
{
    std::string folded(text);
    for (auto& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The deviation of one size, or -1 when the row cannot be compared or lies beyond the tolerance.
LengthUnits deviation(LengthUnits cell, const std::optional<LengthUnits>& given, LengthUnits tolerance)
{
    if (!given)
        return 0;
    if (cell == kNotANumber)
        return -1;
    const auto difference = std::abs(static_cast<std::int64_t>(cell) - *given);
    return difference <= tolerance ? static_cast<LengthUnits>(difference) : -1;
}

} // namespace

std::uint32_t SizeTable::nameId(std::string_view name)
{
    const auto [entry, added] = names_.try_emplace(asciiFolded(name), static_cast<std::uint32_t>(names_.size()));
    return entry->second;
}

std::uint32_t SizeTable::knownNameId(const std::optional<std::string>& name) const
{
    if (!name)
        return kAnyName;
    const auto entry = names_.find(asciiFolded(*name));
    return entry == names_.end() ? kUnknownName : entry->second;
}

void SizeTable::add(std::int64_t rowid, std::string_view inner, std::string_view outer, std::string_view thickness,
                    std::string_view brand, std::string_view type)
{
    rowids_.push_back(rowid);
    inner_.push_back(parseMillimetres(inner).value_or(kNotANumber));
    outer_.push_back(parseMillimetres(outer).value_or(kNotANumber));
    thickness_.push_back(parseMillimetres(thickness).value_or(kNotANumber));
    brand_.push_back(nameId(brand));
    type_.push_back(nameId(type));
}

NearFound SizeTable::find(const MeasuredQuery& query) const
{
    NearFound found;
    const auto brand = knownNameId(query.brand);
    const auto type = knownNameId(query.type);
    if (!query.hasAnyDimension() || brand == kUnknownName || type == kUnknownName || query.tolerance < 0)
        return found;
    std::vector<NearMatch> within;
    for (std::size_t i = 0; i < rowids_.size(); ++i) {
        if ((brand != kAnyName && brand_[i] != brand) || (type != kAnyName && type_[i] != type))
            continue;
        const auto a = deviation(inner_[i], query.inner, query.tolerance);
        const auto b = deviation(outer_[i], query.outer, query.tolerance);
        const auto c = deviation(thickness_[i], query.thickness, query.tolerance);
        if (a < 0 || b < 0 || c < 0)
            continue;
        within.push_back({rowids_[i], std::max({a, b, c})});
    }
    found.count = within.size();
    // Rows are added in rowid order, which is the catalogue's order among equally near ones.
    const auto nearer = [](const NearMatch& x, const NearMatch& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.rowid < y.rowid;
    };
    const auto kept = within.begin() + static_cast<std::ptrdiff_t>(std::min(query.limit, within.size()));
    std::partial_sort(within.begin(), kept, within.end(), nearer);
    within.erase(kept, within.end());
    found.nearest = std::move(within);
    return found;
}

} // namespace vantorel
