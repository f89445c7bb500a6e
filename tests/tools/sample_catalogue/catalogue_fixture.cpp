#include "catalogue_fixture.h"

#include "catalogue_generator.h"
#include "catalogue_plan.h"
#include "fact_loader.h"

#include <gtest/gtest.h>

#include <cctype>

namespace vantorel::sample::test {
namespace {

struct Catalogue {
    std::vector<StoredRow> rows;
    std::map<std::pair<std::string, std::string>, std::size_t> byBrandModel;
};

const Catalogue& catalogue()
{
    static const Catalogue built = [] {
        Catalogue result;
        const CatalogueFacts facts = loadCatalogueFacts(VANTOREL_SAMPLE_DATA_DIR);
        generateCatalogue(planCatalogue(facts), std::nullopt, [&](const CatalogueRow& row) {
            result.rows.push_back({row[CanX], row[NewX], row[OldX], row[NeiJin], row[WaiJin], row[Houdu], row[Pingpai],
                                   row[Cont], row[Leixing]});
        });
        for (std::size_t i = 0; i < result.rows.size(); ++i)
            result.byBrandModel.emplace(std::pair{result.rows[i].brand, result.rows[i].canX}, i);
        return result;
    }();
    return built;
}

} // namespace

const std::vector<StoredRow>& naturalRows()
{
    return catalogue().rows;
}

const StoredRow& genericRow(const std::string& newX)
{
    const StoredRow* row = brandRow("-", newX);
    if (!row) {
        ADD_FAILURE() << "no generic row " << newX;
        static const StoredRow missing;
        return missing;
    }
    return *row;
}

const StoredRow* brandRow(const std::string& brand, const std::string& canX)
{
    const auto& index = catalogue().byBrandModel;
    const auto found = index.find({brand, canX});
    return found == index.end() ? nullptr : &catalogue().rows[found->second];
}

std::string testName(std::string text)
{
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

} // namespace vantorel::sample::test
