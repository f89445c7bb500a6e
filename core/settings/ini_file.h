#pragma once

#include "common/result.h"

#include <map>
#include <string>
#include <string_view>

namespace vantorel {

// The settings of one INI text: section -> key -> value.
//
// Lines are "[section]", "key = value", blank, or comments starting with ';' or '#'. Keys are trimmed
// and compared exactly; values are trimmed of surrounding blanks unless written in double quotes, which
// keep them exactly (a password may begin or end with a space). No escapes, no inline comments: every
// other character of a value is its own. Anything else is an error naming the line.
class IniFile {
public:
    [[nodiscard]] static Result<IniFile> parse(std::string_view text);

    // The value, or empty text when the section or key is absent.
    [[nodiscard]] std::string value(const std::string& section, const std::string& key) const;
    [[nodiscard]] bool has(const std::string& section, const std::string& key) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

} // namespace vantorel
