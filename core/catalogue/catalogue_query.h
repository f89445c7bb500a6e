#pragma once

#include "catalogue/catalogue_row.h"
#include "catalogue/search_criteria.h"

#include <string>
#include <vector>

namespace vantorel {

// How the model-number condition compares: equality (the exact query) or begins-with (the fuzzy one).
enum class MatchMode { Exact, Prefix };

enum class Comparison { Equals, BeginsWith, KeyEquals, KeyBeginsWith };

// How a model number compares: as stored (ASCII letters folded, every other character as typed), or
// tolerantly, in designationKey form on both sides.
enum class ModelMatching { AsStored, Tolerant };

// One condition on one column. For BeginsWith, `value` is the whole pattern: the typed text followed
// by "%"; "%" and "_" typed by the user act as wildcards. For KeyEquals and KeyBeginsWith (model-number
// columns only), `value` is a designation key, compared with the column's keys exactly or as a prefix.
struct Condition {
    Column column;
    Comparison comparison;
    std::string value;

    bool operator==(const Condition&) const = default;
};

// A selection of the nine columns of `bearing` with conditions joined by AND; no ordering, no limit.
// An empty list selects every row.
struct CatalogueQuery {
    std::vector<Condition> conditions;

    bool operator==(const CatalogueQuery&) const = default;
};

// The exact (Exact) or fuzzy (Prefix) query for the criteria. Conditions come in a fixed order: model
// number (if given and its kind names a column), brand, type, inner, outer diameter, thickness. Tolerant
// matching changes the model-number condition only.
[[nodiscard]] CatalogueQuery buildQuery(const SearchCriteria& criteria, MatchMode mode,
                                        ModelMatching matching = ModelMatching::AsStored);

// Every row.
[[nodiscard]] CatalogueQuery fullListQuery();

} // namespace vantorel
