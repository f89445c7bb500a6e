#pragma once

#include "catalogue_facts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vantorel::sample {

// An option as one brand offers it for one size, with the texts already looked up.
struct OfferedOption {
    const Option* option = nullptr;
    const std::string* brandText = nullptr;
    const std::string* newText = nullptr;
    const std::string* oldConstruction = nullptr; // nullptr: no old form
};

struct OfferedAxis {
    std::size_t axis = 0; // index into the type's axes
    std::vector<OfferedOption> options;
};

// One size of one series as one brand makes it; every combination of one option per
// axis is a catalogue row.
struct Offer {
    const BearingType* type = nullptr;
    const Series* series = nullptr;
    const SizeRow* size = nullptr;
    const std::string* brand = nullptr;
    const DesignationTemplate* brandTemplate = nullptr;
    const DesignationTemplate* newTemplate = nullptr;
    const OldSeriesDigits* oldSeries = nullptr; // nullptr: the series has no old numbers
    std::vector<OfferedAxis> axes;              // only the axes with an option for this size
};

// Resolves the facts into offers, in catalogue order: series file order, then size,
// then brand file order. Keeps pointers into `facts`, which must outlive it.
std::vector<Offer> planCatalogue(const CatalogueFacts& facts);

} // namespace vantorel::sample
