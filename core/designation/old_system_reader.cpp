#include "designation/old_system_reader.h"

#include <algorithm>

namespace vantorel::designation {
namespace {

struct OldMatch {
    const SeriesFacts* series = nullptr;
    const OptionFacts* feature = nullptr; // the option the construction digits stand for, if any
};

std::vector<OldMatch> matchesOf(const DesignationFacts& facts, const std::string& digits, std::string_view suffix)
{
    const char width = digits[0];
    const std::string construction = digits.substr(1, 2);
    std::vector<OldMatch> matches;
    for (const SeriesFacts& series : facts.series) {
        if (!series.old || series.old->width != width || series.old->kind != digits[3]
            || series.old->diameter != digits[4] || series.old->suffix != suffix)
            continue;
        if (series.old->construction == construction) {
            matches.push_back({&series, nullptr});
            continue;
        }
        if (series.old->construction != "00")
            continue;
        for (const OptionFacts& option : series.type->options)
            if (option.oldConstruction == construction)
                matches.push_back({&series, &option});
    }
    return matches;
}

} // namespace

std::optional<DesignationReading> readOldSystem(const DesignationFacts& facts, std::string_view text)
{
    const std::size_t digitCount = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view suffix = text.substr(digitCount);
    if (digitCount < 3 || digitCount > 7
        || !std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::nullopt;
    const std::string digits = std::string(7 - digitCount, '0') + std::string(text.substr(0, digitCount));
    const std::vector<OldMatch> matches = matchesOf(facts, digits, suffix);
    if (matches.size() != 1)
        return std::nullopt;
    const OldMatch& match = matches.front();

    DesignationReading reading;
    reading.series = match.series;
    reading.boreCode = digits.substr(5, 2);
    reading.size = match.series->findSize(reading.boreCode);
    if (reading.size)
        reading.bore = reading.size->d;
    else if (const auto bore = ruleBore(facts, reading.boreCode); bore && match.series->boreCodeRule)
        reading.bore = *bore;
    else
        return std::nullopt;
    if (!match.series->madeWith(reading.bore))
        return std::nullopt;
    if (match.feature)
        reading.options.push_back(match.feature);

    // The parts as written: leading zeros are left out, so a field appears only from the
    // first digit that is not zero (construction 03 is written "3", type 0 of 204 not at all).
    const std::size_t written = digits.find_first_not_of('0');
    const auto field = [&](std::size_t from, std::size_t to) {
        const std::size_t start = std::max(from, written);
        return start < to ? digits.substr(start, to - start) : std::string();
    };
    if (const std::string width = field(0, 1); !width.empty())
        reading.parts.push_back({width, PartKind::series, "宽度系列" + width});
    if (const std::string construction = field(1, 3); !construction.empty()) {
        if (match.feature)
            reading.parts.push_back({construction, PartKind::suffix, match.feature->description});
        else if (match.series->old->construction != "00")
            reading.parts.push_back({construction, PartKind::type, match.series->description});
        else
            reading.parts.push_back({construction, PartKind::type, "基本结构"});
    }
    if (const std::string kind = field(3, 4); !kind.empty())
        reading.parts.push_back({kind, PartKind::type, match.series->type->leixing});
    const auto diameter = facts.oldDiameterNames.find(digits[4]);
    reading.parts.push_back({digits.substr(4, 1), PartKind::series,
                             diameter == facts.oldDiameterNames.end() ? std::string("直径系列") + digits[4]
                                                                      : "直径系列：" + diameter->second});
    reading.parts.push_back({reading.boreCode, PartKind::bore, boreMeaning(reading.bore)});
    if (!suffix.empty())
        reading.parts.push_back({std::string(suffix), PartKind::suffix, "旧代号的系列后缀"});
    return reading;
}

} // namespace vantorel::designation
