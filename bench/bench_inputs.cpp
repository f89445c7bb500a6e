#include "bench/bench_inputs.h"

namespace vantorel::bench {

std::vector<SearchCase> searchCases()
{
    // The criteria are filled in place: copying a local SearchCriteria into the list makes GCC 12 at -O3
    // warn falsely (-Wmaybe-uninitialized) about the strings it holds.
    std::vector<SearchCase> cases{
        {"case1 model 62", {}},
        {"case1 model 6204-2RS", {}},
        {"case2 dimensions 20x47x14", {}},
        {"case3 full list", {}},
    };
    cases[0].criteria.modelNumber = "62";
    cases[1].criteria.modelNumber = "6204-2RS";
    auto& dimensions = cases[2].criteria;
    dimensions.innerDiameter = "20";
    dimensions.outerDiameter = "47";
    dimensions.thickness = "14";
    return cases;
}

} // namespace vantorel::bench
