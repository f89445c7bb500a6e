#pragma once

#include "designation/decoded_designation.h"

#include <ostream>

namespace vantorel {

// One JSON object on one line: input, recognised, designation, old, type, inner, outer,
// thickness, maker, parts [{code, kind, meaning}], unknown. Absent values are null; sizes are
// numbers in mm.
void writeDecodeJson(std::ostream& out, const designation::DecodedDesignation& decoded);

// The same as readable Chinese lines.
void writeDecodeText(std::ostream& out, const designation::DecodedDesignation& decoded);

} // namespace vantorel
