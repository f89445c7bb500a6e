#include "catalogue/search_criteria.h"

namespace vantorel {

ModelKind modelKindFromText(const std::string& kindText)
{
    if (kindText == "参照型号")
        return ModelKind::Reference;
    if (kindText == "新型号")
        return ModelKind::New;
    if (kindText == "旧型号")
        return ModelKind::Old;
    return ModelKind::None;
}

bool hasAnyCriterion(const SearchCriteria& criteria)
{
    return !(criteria.modelNumber.empty() && criteria.brand == kBrandNotGiven && criteria.type == kTypeNotGiven
             && criteria.innerDiameter.empty() && criteria.outerDiameter.empty() && criteria.thickness.empty());
}

} // namespace vantorel
