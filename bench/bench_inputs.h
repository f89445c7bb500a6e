#pragma once

#include "catalogue/search_criteria.h"

#include <string>
#include <vector>

namespace vantorel::bench {

// The key of every catalogue generated for the benchmarks: 13 printable ASCII characters.
inline constexpr const char* kBenchPassword = "Bench#Key2011";

// One search as the user enters it, under the name the result table shows.
struct SearchCase {
    std::string name;
    SearchCriteria criteria;
};

// The fixed searches: a short and a full model number, the three dimensions, the full list.
[[nodiscard]] std::vector<SearchCase> searchCases();

} // namespace vantorel::bench
