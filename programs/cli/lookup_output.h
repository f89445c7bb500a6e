#pragma once

#include "catalogue/catalogue_store.h"
#include "catalogue/equivalents.h"

#include <ostream>
#include <string>

namespace vantorel {

// {"count": rows within the tolerance, "rows": [{"distance": mm, "row": [nine values]}, ...]}.
void writeNearJson(std::ostream& out, const NearResult& result);
// One line per row: the distance in mm and the nine values; then "count" and the count.
void writeNearTsv(std::ostream& out, const NearResult& result);

// {"model": X, "designations": [...], "count": N, "rows": [[nine values], ...]}.
void writeEquivalentsJson(std::ostream& out, const std::string& model, const Equivalents& equivalents);
// "designation" lines, then "row" lines with the nine values, then "count" and the count.
void writeEquivalentsTsv(std::ostream& out, const Equivalents& equivalents);

} // namespace vantorel
