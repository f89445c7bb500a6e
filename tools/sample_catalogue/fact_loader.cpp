#include "fact_loader.h"

#include "fact_loader_steps.h"

namespace vantorel::sample {

CatalogueFacts loadCatalogueFacts(const std::filesystem::path& dataDir)
{
    CatalogueFacts facts;
    loadTypes(facts, dataDir);
    loadSeries(facts, dataDir);
    loadOptions(facts, dataDir);
    loadDesignationTemplates(facts, dataDir);
    loadDesignationSuffixes(facts, dataDir);
    loadBrands(facts, dataDir);
    loadOldNumberRules(facts, dataDir);
    return facts;
}

} // namespace vantorel::sample
