#pragma once

#include "designation/decoded_designation.h"
#include "designation/designation_facts.h"

#include <optional>
#include <string>
#include <vector>

namespace vantorel::designation {

// One way of reading a designation: its series and size, and the options its codes stand for.
struct DesignationReading {
    const SeriesFacts* series = nullptr;
    std::string boreCode;
    double bore = 0;
    const SizeFacts* size = nullptr; // nullptr: the dimension plan has no row for the code
    std::vector<DesignationPart> parts;
    std::vector<std::string> unknown;
    std::vector<const OptionFacts*> options; // at most one per axis unless `conflicting`
    bool conflicting = false;                // two codes claim one axis
    bool makerStyle = false;                 // the codes are written in a maker's style
    std::optional<std::string> maker;

    [[nodiscard]] bool understood() const { return unknown.empty() && !conflicting; }
};

// The bore a bore code stands for under the current system's rule, for series that follow it.
[[nodiscard]] std::optional<double> ruleBore(const DesignationFacts& facts, std::string_view code);

// "内径20mm".
[[nodiscard]] std::string boreMeaning(double bore);

} // namespace vantorel::designation
