#include "catalogue/catalogue_query.h"

#include "designation/designation_key.h"

#include <optional>

namespace vantorel {

namespace {

std::optional<Column> modelColumn(ModelKind kind)
{
    switch (kind) {
    case ModelKind::Reference:
        return CanX;
    case ModelKind::New:
        return NewX;
    case ModelKind::Old:
        return OldX;
    case ModelKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace

CatalogueQuery buildQuery(const SearchCriteria& criteria, MatchMode mode, ModelMatching matching)
{
    CatalogueQuery query;
    auto& conditions = query.conditions;
    if (!criteria.modelNumber.empty()) {
        if (const auto column = modelColumn(modelKindFromText(criteria.modelKind))) {
            if (matching == ModelMatching::Tolerant)
                conditions.push_back({*column,
                                      mode == MatchMode::Exact ? Comparison::KeyEquals : Comparison::KeyBeginsWith,
                                      designationKey(criteria.modelNumber)});
            else if (mode == MatchMode::Exact)
                conditions.push_back({*column, Comparison::Equals, criteria.modelNumber});
            else
                conditions.push_back({*column, Comparison::BeginsWith, criteria.modelNumber + "%"});
        }
    }
    if (criteria.brand != kBrandNotGiven)
        conditions.push_back({Pingpai, Comparison::Equals, criteria.brand});
    if (criteria.type != kTypeNotGiven)
        conditions.push_back({Leixing, Comparison::Equals, criteria.type});
    if (!criteria.innerDiameter.empty())
        conditions.push_back({NeiJin, Comparison::Equals, criteria.innerDiameter});
    if (!criteria.outerDiameter.empty())
        conditions.push_back({WaiJin, Comparison::Equals, criteria.outerDiameter});
    if (!criteria.thickness.empty())
        conditions.push_back({Houdu, Comparison::Equals, criteria.thickness});
    return query;
}

CatalogueQuery fullListQuery()
{
    return {};
}

} // namespace vantorel
