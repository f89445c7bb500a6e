#pragma once

#include "catalogue/catalogue_error.h"
#include "catalogue/result_set.h"
#include "common/result.h"

#include <string>
#include <vector>

namespace vantorel {

class CatalogueStore;

// The parts of every brand that share a new model number with the given one.
struct Equivalents {
    // The 新型号 values of the rows whose kind column equals the model, in catalogue order, each once
    // (ASCII case folded; the first spelling is kept); empty values are left out.
    std::vector<std::string> designations;
    // For each designation, the rows whose new_x equals it, ASCII case folded, in catalogue order.
    std::vector<ResultSet> rows;

    [[nodiscard]] std::size_t count() const;
};

// `model` must not be empty and `kind` must name a model-number column ("参照型号", "新型号", "旧型号"):
// the rows are taken as the exact search takes them.
[[nodiscard]] Result<Equivalents, CatalogueError> findEquivalents(CatalogueStore& store, const std::string& model,
                                                                  const std::string& kind);

} // namespace vantorel
