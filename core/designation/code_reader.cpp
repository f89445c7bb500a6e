#include "designation/code_reader.h"

#include <algorithm>
#include <set>
#include <tuple>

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
    // The split with the fewest codes not understood, then the fewest codes: "EC3" after a
    // cylindrical roller bearing is E and C3, not EC and an unknown 3. best[i] is the best split of
    // text[i..]; each step is a known code, or an unknown run up to the next separator.
    struct Step {
        std::size_t unknown = 0, codes = 0, length = 0;
        const std::vector<CodeFacts>* entries = nullptr;
    };
    const std::size_t size = text.size();
    std::vector<Step> best(size + 1);
    for (std::size_t at = size; at-- > 0;) {
        if (isSeparator(text[at])) {
            best[at] = {best[at + 1].unknown, best[at + 1].codes, 1, nullptr};
            continue;
        }
        std::size_t run = 1;
        while (at + run < size && !isSeparator(text[at + run]))
            ++run;
        Step chosen{best[at + run].unknown + 1, best[at + run].codes + 1, run, nullptr};
        const std::size_t longest = index ? std::min(facts.longestCode, size - at) : 0;
        for (std::size_t length = longest; length > 0; --length) {
            const auto known = index->find(std::string(text.substr(at, length)));
            if (known == index->end())
                continue;
            const Step& rest = best[at + length];
            const Step candidate{rest.unknown, rest.codes + 1, length, &known->second};
            // Lengths go down, so among equal splits the longest first code stays.
            if (std::tie(candidate.unknown, candidate.codes) < std::tie(chosen.unknown, chosen.codes))
                chosen = candidate;
        }
        best[at] = chosen;
    }
    std::vector<FoundCode> found;
    for (std::size_t at = 0; at < size; at += best[at].length)
        if (!isSeparator(text[at]))
            found.push_back({std::string(text.substr(at, best[at].length)), best[at].entries, PartKind::suffix});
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
        reading.parts.push_back({code.code, code.kind, meaning->meaning});
        if (!meaning->option)
            continue;
        const auto sameAxis = std::find_if(reading.options.begin(), reading.options.end(),
                                           [&](const OptionFacts* o) { return o->axis == meaning->option->axis; });
        // A second code on one axis, even the same code again (6204-2RS-2RS), is not how a
        // designation is written: the reading is left unsure rather than tidied up.
        if (sameAxis == reading.options.end())
            reading.options.push_back(meaning->option);
        else
            reading.conflicting = true;
    }
}

} // namespace vantorel::designation
