#include "catalogue/equivalents.h"

#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_store.h"

#include <set>

namespace vantorel {

namespace {

std::string asciiFolded(std::string text)
{
    for (auto& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

std::size_t Equivalents::count() const
{
    std::size_t total = 0;
    for (const auto& result : rows)
        total += result.count();
    return total;
}

Result<Equivalents, CatalogueError> findEquivalents(CatalogueStore& store, const std::string& model,
                                                    const std::string& kind)
{
    SearchCriteria criteria;
    criteria.modelNumber = model;
    criteria.modelKind = kind;
    auto given = store.run(buildQuery(criteria, MatchMode::Exact));
    if (!given)
        return given.error();
    Equivalents equivalents;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < given->count(); ++i) {
        const auto& designation = given->cell(i, NewX);
        if (!designation.empty() && seen.insert(asciiFolded(designation)).second)
            equivalents.designations.push_back(designation);
    }
    // A row that cannot be read has an empty 新型号 and would silently drop its designation.
    if (given->failed())
        return CatalogueError{CatalogueErrorKind::Damaged, store.location(), {}};
    // Designations that differ after folding find disjoint rows, so no row is listed twice.
    for (const auto& designation : equivalents.designations) {
        auto rows = store.run({{{NewX, Comparison::Equals, designation}}});
        if (!rows)
            return rows.error();
        if (!everyRowReadable(rows.value()))
            return CatalogueError{CatalogueErrorKind::Damaged, store.location(), {}};
        equivalents.rows.push_back(std::move(rows.value()));
    }
    return equivalents;
}

} // namespace vantorel
