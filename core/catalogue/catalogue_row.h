#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vantorel {

// The nine columns of table `bearing`, in the order every query selects them; the order is also the
// column index in both result grids.
inline constexpr std::size_t kColumnCount = 9;
inline constexpr std::array<std::string_view, kColumnCount> kColumnNames{
    "can_x", "new_x", "old_x", "nei_jin", "wai_jin", "houdu", "pingpai", "cont", "leixing"};

enum Column : std::size_t {
    CanX = 0,    // reference model number
    NewX = 1,    // new model number
    OldX = 2,    // old model number
    NeiJin = 3,  // inner diameter, mm
    WaiJin = 4,  // outer diameter, mm
    Houdu = 5,   // thickness, mm
    Pingpai = 6, // brand
    Cont = 7,    // description
    Leixing = 8, // bearing type; also names the drawing file
};

// One catalogue row: nine UTF-8 texts, every value handled as text.
using CatalogueRow = std::array<std::string, kColumnCount>;

// The nine column names in order, with `separator` between them.
[[nodiscard]] std::string joinedColumnNames(std::string_view separator);

} // namespace vantorel
