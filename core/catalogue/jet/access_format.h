#pragma once

#include <string>
#include <string_view>

namespace vantorel {

// The family of database file, told apart by the header page alone.
enum class AccessFormat {
    NotAccess, // no Jet or ACE header
    Jet3,      // Access 97
    Jet4,      // Access 2000-2003, the only one we read
    Ace,       // Access 2007 and later (.accdb)
};

// Classifies a file from its first bytes (the start of its header page). Pure; any length is safe,
// too few bytes give NotAccess.
[[nodiscard]] AccessFormat detectAccessFormat(std::string_view firstBytes);

// A short English name of the format for messages, e.g. "Jet 3 (Access 97)".
[[nodiscard]] std::string jetFormatName(AccessFormat format);

} // namespace vantorel
