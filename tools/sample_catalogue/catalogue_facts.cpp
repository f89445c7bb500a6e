#include "catalogue_facts.h"

#include <algorithm>

namespace vantorel::sample {

namespace {

// Series lists name the series they are limited to; an empty list limits nothing.
bool admits(const std::vector<std::string>& list, const std::string& id)
{
    return list.empty() || std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

bool Option::availableFor(const Series& where, double bore) const
{
    return bores.contains(bore) && admits(series, where.id);
}

bool BrandLine::makes(const Series& where, double bore) const
{
    return type == where.type && bores.contains(bore) && admits(series, where.id);
}

bool TypeStyle::listsAxis(std::size_t axis) const
{
    const auto it = texts.lower_bound({axis, std::string()});
    return it != texts.end() && it->first.first == axis;
}

const Series* CatalogueFacts::findSeries(const std::string& id) const
{
    const auto found = std::find_if(series.begin(), series.end(), [&](const Series& s) { return s.id == id; });
    return found == series.end() ? nullptr : &*found;
}

} // namespace vantorel::sample
