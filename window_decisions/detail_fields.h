#pragma once

#include <array>
#include <string>

namespace vantorel {

// One field of the record detail view: the control it is written to, the grid column caption it is
// read from, and the placeholder the view shows when no row is chosen.
struct DetailField {
    std::string target; // a control's name; empty for the remembered bearing type
    std::string caption;
    std::string placeholder;
};

// The fields in the order they are written; the last is the bearing type kept for the drawing, read
// from the hidden column under its column name.
inline constexpr std::size_t kDetailFieldCount = 8;
[[nodiscard]] const std::array<DetailField, kDetailFieldCount>& detailFields();

// The index of the bearing type in detailFields().
inline constexpr std::size_t kSelectedTypeField = kDetailFieldCount - 1;

} // namespace vantorel
