// IniFile::parse on arbitrary text.
//
// Input: a section name, a key and a value, each ended by a backslash and any other byte ("\\" stands
// for one backslash), then the INI text itself (the rest of the input).
//
// Properties: no crash; a refusal names a line of the text; an absent setting reads as empty; every
// setting of a successful parse, written back as `key = "value"` under its [section], reads back as the
// same value; so does a new setting written after the text, which leaves the other settings as they were.

#include "fuzz/fuzz_check.h"
#include "settings/ini_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

using vantorel::IniFile;
using vantorel::fuzz::shown;

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool noLineBreakOrNul(std::string_view text)
{
    return text.find_first_of(std::string_view("\n\0", 2)) == std::string_view::npos;
}

// A section name and key that a line of their own can carry.
bool writable(const std::string& section, const std::string& key, const std::string& value)
{
    return !section.empty() && !key.empty() && noLineBreakOrNul(section) && noLineBreakOrNul(key)
           && noLineBreakOrNul(value) && key.find('=') == std::string::npos && key.front() != ';' && key.front() != '#'
           && key.front() != '[';
}

std::string settingText(const std::string& section, const std::string& key, const std::string& value)
{
    return "[" + section + "]\n" + key + " = \"" + value + "\"\n";
}

// The settings a Vantorel installation reads.
const std::pair<std::string, std::string> kSettings[] = {
    {"catalogue", "password"}, {"company", "phone"}, {"company", "fax"}, {"company", "address"},
    {"about", "developer"},    {"about", "rights"},  {"web", "host"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string section = trimmed(input.ConsumeRandomLengthString(256));
    const std::string key = trimmed(input.ConsumeRandomLengthString(256));
    const std::string value = input.ConsumeRandomLengthString(512);
    const std::string text = input.ConsumeRemainingBytesAsString();
    const std::string where = "[" + shown(section) + "] " + shown(key) + " in " + shown(text.substr(0, 300));

    const auto ini = IniFile::parse(text);
    if (!ini) {
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        FUZZ_CHECK(vantorel::fuzz::namesALine(ini.error().message, lines), ini.error().message);
        return 0;
    }

    // The setting the input names, if the text has it, written back on its own.
    const std::string held = ini->value(section, key);
    if (!ini->has(section, key)) {
        FUZZ_CHECK(held.empty(), "an absent setting reads as " + shown(held) + ": " + where);
    } else {
        FUZZ_CHECK(noLineBreakOrNul(held), "a value with a line break or NUL: " + where);
        if (writable(section, key, held)) {
            const auto again = IniFile::parse(settingText(section, key, held));
            FUZZ_CHECK(again.ok(), (again.ok() ? std::string() : again.error().message) + ": " + where);
            FUZZ_CHECK(again->value(section, key) == held,
                       shown(held) + " reads back as " + shown(again->value(section, key)) + ": " + where);
        }
    }

    // A new setting after the text.
    if (writable(section, key, value)) {
        const std::string extended = text + "\n" + settingText(section, key, value);
        const auto again = IniFile::parse(extended);
        FUZZ_CHECK(again.ok(), (again.ok() ? std::string() : again.error().message) + ": " + shown(extended));
        FUZZ_CHECK(again->value(section, key) == value,
                   shown(value) + " reads back as " + shown(again->value(section, key)) + ": " + shown(extended));
        for (const auto& [otherSection, otherKey] : kSettings) {
            if (otherSection == section && otherKey == key)
                continue;
            FUZZ_CHECK(again->has(otherSection, otherKey) == ini->has(otherSection, otherKey)
                           && again->value(otherSection, otherKey) == ini->value(otherSection, otherKey),
                       "[" + otherSection + "] " + otherKey + " changed: " + shown(extended));
        }
    }
    return 0;
}
