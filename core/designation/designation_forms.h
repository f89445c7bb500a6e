#pragma once

#include "designation/designation_reading.h"

#include <optional>
#include <string>

namespace vantorel::designation {

// The reading written in the current Chinese system (GB/T 272), as the catalogue's 新型号
// writes it. Empty when a code was not understood or the current system has no code for an
// option the reading holds. The makers' own features (no option) are left out.
[[nodiscard]] std::optional<std::string> currentSystemForm(const DesignationReading& reading);

// The reading written in the old Chinese system, by the rule alone: NU206 is 32206 even though
// "32206" today reads as a tapered roller bearing. Empty when the series or an option has no
// old form we can vouch for, an always-written option (a contact angle) is missing, or a code
// was not understood.
[[nodiscard]] std::optional<std::string> oldSystemForm(const DesignationReading& reading);

} // namespace vantorel::designation
