#pragma once

#include "designation/decoded_designation.h"

#include <string>
#include <vector>

namespace vantorel {

// What the designation dialog shows for a decoded text, each line as the dialog writes it.
struct DesignationView {
    std::string type;  // "深沟球轴承", or "—" when not known
    std::string inner; // "20 mm", or "—"
    std::string outer;
    std::string thickness;
    std::string current;                                    // the current-system form, or "—"
    std::string old;                                        // the old-system form, or "—"
    std::string maker;                                      // "SKF", or "—"
    std::vector<std::pair<std::string, std::string>> parts; // 代号, 含义; codes not understood last
    std::string status;                                     // one line under the table: what was or was not understood
    bool canFind = false; // "在目录中查找" is offered: there is a current-system form to look for
};

[[nodiscard]] DesignationView designationView(const designation::DecodedDesignation& decoded);

// The model-number kind "在目录中查找" searches by.
inline constexpr const char* kFindModelKind = "新型号";

} // namespace vantorel
