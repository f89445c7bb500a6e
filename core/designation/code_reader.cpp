#include "designation/code_reader.h"

#include <algorithm>
#include <set>

namespace vantorel::designation {
namespace {

bool isSeparator(char c)
{
    return c == '-' || c == '/' || c == '.';
}

std::set<std::string_view> stylesOf(const FoundCode& code)
{
    std::set<std::string_view> styles;
    for (const CodeFacts& entry : *code.entries)
        styles.insert(entry.style);
    return styles;
}

// The one meaning of a code among the styles allowed, the current system's when it has one.
const CodeFacts* meaningOf(const FoundCode& code, const std::set<std::string_view>& allowed)
{
    const CodeFacts* chosen = nullptr;
    for (const CodeFacts& entry : *code.entries) {
        if (!allowed.empty() && !allowed.count(entry.style))
            continue;
        if (entry.style == kCurrentSystemStyle)
            return &entry;
        if (chosen && (chosen->option != entry.option || chosen->meaning != entry.meaning))
            return nullptr;
        if (!chosen)
            chosen = &entry;
    }
    return chosen;
}

std::optional<std::string> makerOf(const DesignationFacts& facts, const std::set<std::string_view>& styles)
{
    std::optional<std::string> maker;
    for (const std::string_view style : styles) {
        const auto found = facts.makerOfStyle.find(std::string(style));
        if (found == facts.makerOfStyle.end() || (maker && *maker != found->second))
            return std::nullopt;
        maker = found->second;
    }
    return maker;
}

} // namespace

std::vector<FoundCode> findCodes(const DesignationFacts& facts, const CodeIndex* index, std::string_view text)
{
    std::vector<FoundCode> found;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSeparator(text[at])) {
            ++at;
            continue;
        }
        const std::vector<CodeFacts>* entries = nullptr;
        std::size_t length = index ? std::min(facts.longestCode, text.size() - at) : 0;
        for (; length > 0; --length) {
            const auto known = index->find(std::string(text.substr(at, length)));
            if (known != index->end()) {
                entries = &known->second;
                break;
            }
        }
        if (!entries) {
            length = 1;
            while (at + length < text.size() && !isSeparator(text[at + length]))
                ++length;
        }
        found.push_back({std::string(text.substr(at, length)), entries, false});
        at += length;
    }
    return found;
}

std::size_t unknownCount(const std::vector<FoundCode>& codes)
{
    return static_cast<std::size_t>(
        std::count_if(codes.begin(), codes.end(), [](const FoundCode& c) { return c.entries == nullptr; }));
}

void applyCodes(const DesignationFacts& facts, const std::vector<FoundCode>& codes, DesignationReading& reading)
{
    // The styles every known code fits; empty when they fit none together.
    std::set<std::string_view> common;
    bool first = true;
    for (const FoundCode& code : codes) {
        if (!code.entries)
            continue;
        const std::set<std::string_view> styles = stylesOf(code);
        if (first)
            common = styles;
        else
            std::erase_if(common, [&](std::string_view style) { return !styles.count(style); });
        first = false;
    }
    const bool currentSystem = first || common.count(kCurrentSystemStyle) > 0;
    reading.makerStyle = !currentSystem;
    if (!currentSystem && !common.empty())
        reading.maker = makerOf(facts, common);

    for (const FoundCode& code : codes) {
        const CodeFacts* meaning = code.entries ? meaningOf(code, common) : nullptr;
        if (!meaning) {
            reading.unknown.push_back(code.code);
            continue;
        }
        reading.parts.push_back({code.code, code.prefix ? PartKind::prefix : PartKind::suffix, meaning->meaning});
        if (!meaning->option)
            continue;
        const auto sameAxis = std::find_if(reading.options.begin(), reading.options.end(),
                                           [&](const OptionFacts* o) { return o->axis == meaning->option->axis; });
        if (sameAxis == reading.options.end())
            reading.options.push_back(meaning->option);
        else if (*sameAxis != meaning->option)
            reading.conflicting = true;
    }
}

} // namespace vantorel::designation
