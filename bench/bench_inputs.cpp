#include "bench/bench_inputs.h"

namespace vantorel::bench {

std::vector<SearchCase> searchCases()
{
    SearchCriteria shortModel;
    shortModel.modelNumber = "62";
    SearchCriteria fullModel;
    fullModel.modelNumber = "6204-2RS";
    SearchCriteria dimensions;
    dimensions.innerDiameter = "20";
    dimensions.outerDiameter = "47";
    dimensions.thickness = "14";
    return {
        {"case1 model 62", shortModel},
        {"case1 model 6204-2RS", fullModel},
        {"case2 dimensions 20x47x14", dimensions},
        {"case3 full list", SearchCriteria{}},
    };
}

} // namespace vantorel::bench
