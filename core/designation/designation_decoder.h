#pragma once

#include "designation/decoded_designation.h"

#include <string_view>

namespace vantorel::designation {

// What a bearing designation means: in the current Chinese system (GB/T 272) or a maker's
// style of it ("6204-2RSH/C3", "NU 206 ECP"), or in the old Chinese system ("180204"); and
// its name in both systems, computed by the rules. Never throws; junk is not recognised.
[[nodiscard]] DecodedDesignation decodeDesignation(std::string_view text);

} // namespace vantorel::designation
