#pragma once

#include <array>
#include <string_view>

namespace vantorel::sample {

// One catalogue row; views stay valid only during the sink call that receives them.
struct CatalogueRow {
    std::string_view canX;    // the brand's own model number
    std::string_view newX;    // GB/T 272 / ISO model number
    std::string_view oldX;    // old Chinese number, empty when none
    std::string_view neiJin;  // d, mm
    std::string_view waiJin;  // D, mm
    std::string_view houdu;   // B / T / H / L, mm
    std::string_view pingpai; // brand, "-" for generic
    std::string_view cont;    // Chinese description
    std::string_view leixing; // type text

    std::array<std::string_view, 9> fields() const
    {
        return {canX, newX, oldX, neiJin, waiJin, houdu, pingpai, cont, leixing};
    }
};

inline constexpr std::array<std::string_view, 9> kCatalogueColumns = {"can_x", "new_x",   "old_x", "nei_jin", "wai_jin",
                                                                      "houdu", "pingpai", "cont",  "leixing"};

} // namespace vantorel::sample
