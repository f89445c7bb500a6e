#include "designation/current_system_reader.h"

#include "designation/code_reader.h"
#include "designation/millimetre_text.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace vantorel::designation {
namespace {

struct BoreCandidate {
    std::string code;
    double bore = 0;
    const SizeFacts* size = nullptr;
};

// "/22", "/2.5": a bore written out after a slash.
std::optional<BoreCandidate> slashBore(std::string_view text)
{
    if (text.size() < 2 || text[0] != '/')
        return std::nullopt;
    std::size_t end = 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
        ++end;
    // Read as a length, so a bore beyond any bearing ("/99999999999999999999") is not one.
    const auto bore = parseMillimetres(text.substr(1, end - 1));
    if (!bore || *bore <= 0)
        return std::nullopt;
    return BoreCandidate{std::string(text.substr(0, end)), toMillimetres(*bore), nullptr};
}

std::vector<BoreCandidate> boreCandidates(const DesignationFacts& facts, const SeriesFacts& series,
                                          std::string_view text)
{
    std::vector<BoreCandidate> candidates;
    for (const std::vector<SizeFacts>* table : series.tables)
        for (const SizeFacts& size : *table)
            if (text.starts_with(size.code) && series.madeWith(size.d))
                candidates.push_back({size.code, size.d, &size});
    if (!series.boreCodeRule)
        return candidates;
    std::vector<BoreCandidate> ruled;
    if (auto slash = slashBore(text))
        ruled.push_back(*slash);
    if (text.size() >= 2)
        if (const auto bore = ruleBore(facts, text.substr(0, 2)))
            ruled.push_back({std::string(text.substr(0, 2)), *bore, nullptr});
    for (BoreCandidate& candidate : ruled)
        if (std::none_of(candidates.begin(), candidates.end(),
                         [&](const BoreCandidate& c) { return c.code == candidate.code; }))
            candidates.push_back(std::move(candidate));
    std::erase_if(candidates, [&](const BoreCandidate& c) { return !series.madeWith(c.bore); });
    return candidates;
}

struct Candidate {
    const SeriesFacts* series = nullptr;
    BoreCandidate bore;
    std::vector<FoundCode> codes; // the prefix first, if any, then a maker's series code
    std::size_t basicLength = 0;
    bool makersSeries = false; // the series is written as a maker writes it (68 for 618)

    [[nodiscard]] auto rank() const
    {
        return std::make_tuple(unknownCount(codes), bore.size ? 0 : 1, -static_cast<long>(basicLength));
    }
};

void addCandidates(const DesignationFacts& facts, std::string_view text, const FoundCode* prefix,
                   std::optional<Candidate>& best)
{
    std::string_view afterPrefix = prefix ? text.substr(prefix->code.size()) : text;
    if (prefix && (afterPrefix.starts_with('-') || afterPrefix.starts_with('.'))) // NTN's 4T-30204
        afterPrefix.remove_prefix(1);
    const auto tryHead = [&](const SeriesFacts& series, const std::string& head, const FoundCode* alias) {
        if (prefix) {
            const auto prefixes = facts.prefixCodes.find(series.type->key);
            if (prefixes == facts.prefixCodes.end() || !prefixes->second.count(prefix->code))
                return;
        }
        if (!afterPrefix.starts_with(head))
            return;
        const std::string_view afterHead = afterPrefix.substr(head.size());
        const auto index = facts.codes.find(series.type->key);
        for (BoreCandidate& bore : boreCandidates(facts, series, afterHead)) {
            Candidate candidate{&series, std::move(bore), {}, 0, alias != nullptr};
            if (prefix)
                candidate.codes.push_back(*prefix);
            if (alias)
                candidate.codes.push_back(*alias);
            const std::vector<FoundCode> suffixes =
                findCodes(facts, index == facts.codes.end() ? nullptr : &index->second,
                          afterHead.substr(candidate.bore.code.size()));
            candidate.codes.insert(candidate.codes.end(), suffixes.begin(), suffixes.end());
            candidate.basicLength = head.size() + candidate.bore.code.size();
            if (!best || candidate.rank() < best->rank())
                best = std::move(candidate);
        }
    };
    for (const SeriesFacts& series : facts.series)
        tryHead(series, series.head, nullptr);
    for (const SeriesAlias& alias : facts.seriesAliases) {
        const FoundCode code{alias.head, &alias.entries, PartKind::series};
        tryHead(*alias.series, alias.head, &code);
    }
}

std::string typeMeaning(const SeriesFacts& series)
{
    return series.description.empty() ? series.type->leixing : series.type->leixing + "，" + series.description;
}

// A series whose type code is not written carries the type's meaning too.
std::string seriesMeaning(const SeriesFacts& series)
{
    const std::string meaning = "尺寸系列" + series.dimensionSeries;
    return series.typeCode.empty() ? typeMeaning(series) + "，" + meaning : meaning;
}

} // namespace

std::optional<DesignationReading> readCurrentSystem(const DesignationFacts& facts, std::string_view text)
{
    std::optional<Candidate> best;
    addCandidates(facts, text, nullptr, best);
    for (const auto& [type, index] : facts.prefixCodes)
        for (const auto& [code, entries] : index)
            if (text.starts_with(code)) {
                const FoundCode prefix{code, &entries, PartKind::prefix};
                addCandidates(facts, text, &prefix, best);
            }
    if (!best)
        return std::nullopt;

    DesignationReading reading;
    reading.series = best->series;
    reading.boreCode = best->bore.code;
    reading.bore = best->bore.bore;
    reading.size = best->bore.size;
    const SeriesFacts& series = *best->series;
    if (!series.typeCode.empty() && !best->makersSeries)
        reading.parts.push_back({series.typeCode, PartKind::type, typeMeaning(series)});
    if (!series.dimensionSeries.empty() && !best->makersSeries) {
        std::string written = series.head.substr(series.typeCode.size());
        reading.parts.push_back({written, PartKind::series, seriesMeaning(series)});
    }
    reading.parts.push_back({reading.boreCode, PartKind::bore, boreMeaning(reading.bore)});
    applyCodes(facts, best->codes, reading);
    // In the order written: the codes came after the basic code's parts, but a prefix and a
    // maker's series code stand before its bore code.
    std::stable_sort(
        reading.parts.begin(), reading.parts.end(), [](const DesignationPart& a, const DesignationPart& b) {
            const auto rank = [](PartKind kind) {
                return kind == PartKind::prefix ? 0 : kind == PartKind::bore ? 2 : kind == PartKind::suffix ? 3 : 1;
            };
            return rank(a.kind) < rank(b.kind);
        });
    return reading;
}

} // namespace vantorel::designation
