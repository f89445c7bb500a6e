#pragma once

#include "designation/designation_template.h"
#include "designation/old_number.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantorel::designation {

// One size of a dimension table: the code as written and d, D, B in mm (B is T for tapered
// roller bearings and H for thrust bearings, as the catalogue's 厚度).
struct SizeFacts {
    std::string code;
    double d = 0;
    double D = 0;
    double B = 0;
};

struct OptionFacts {
    std::size_t axis = 0;
    std::string id;
    std::string description;                    // empty when the option adds no words
    std::string gbText;                         // how the current Chinese system writes it; "" = nothing
    bool gbWrites = false;                      // false: the current system has no code for this option
    std::optional<std::string> oldConstruction; // old-system construction digits, if it has one
};

struct TypeFacts {
    std::string key;
    std::string leixing;
    std::vector<std::string> axisNames;
    std::vector<OptionFacts> options; // options.tsv order
    DesignationTemplate gbTemplate;   // how the current system writes a designation of this type

    [[nodiscard]] const OptionFacts* findOption(std::size_t axis, std::string_view id) const;
    [[nodiscard]] const OptionFacts* plainOption(std::size_t axis) const; // the axis's first option
};

struct SeriesFacts {
    std::string id;
    const TypeFacts* type = nullptr;
    std::string prefix;          // "" when none
    std::string digits;          // "" when none
    std::string head;            // prefix + digits, how the basic code starts
    std::string typeCode;        // "" when not written
    std::string dimensionSeries; // as the standard gives it, "(0)2"; "" when none
    std::string description;     // "" when none
    std::vector<const std::vector<SizeFacts>*> tables;
    bool boreCodeRule = false;              // sizes beyond the tables follow the bore-code rule
    std::optional<double> boreMin, boreMax; // the bores the series is made in, mm
    std::optional<OldSeriesDigits> old;

    [[nodiscard]] const SizeFacts* findSize(std::string_view code) const;
    [[nodiscard]] bool madeWith(double bore) const
    {
        return (!boreMin || bore >= *boreMin) && (!boreMax || bore <= *boreMax);
    }
};

// What a code of one style means for one type.
struct CodeFacts {
    std::string style;
    bool prefix = false;
    const OptionFacts* option = nullptr; // nullptr: the maker's own feature
    std::string meaning;
};

// Codes of one type by their text (upper case, no leading separator).
using CodeIndex = std::unordered_map<std::string, std::vector<CodeFacts>>;

// A series as makers write it with other digits (NSK, NTN, KOYO and NACHI write 618 as 68), from
// the makers' designation templates; `entries` name the styles.
struct SeriesAlias {
    std::string head;
    const SeriesFacts* series = nullptr;
    std::vector<CodeFacts> entries;
};

struct DesignationFacts {
    std::map<std::string, TypeFacts> types;
    std::vector<SeriesFacts> series;
    std::map<std::string, std::vector<SizeFacts>> tables; // by path under data/
    std::map<std::string, CodeIndex> codes;               // suffixes, by type key
    std::map<std::string, CodeIndex> prefixCodes;         // makers' prefixes, by type key
    std::vector<SeriesAlias> seriesAliases;
    std::size_t longestCode = 0;
    std::map<std::string, std::string> makerOfStyle; // styles that only one brand writes
    std::map<char, std::string> oldDiameterNames;
    std::map<std::string, double> fixedBores; // bore codes that stand for a bore: "00" -> 10
    int times5From = 0, times5To = 0;         // two-digit codes d = code x 5
};

// The facts compiled into the core, loaded once. Throws std::logic_error naming the file and
// line when a fact file is faulty, which the build's tests catch before anyone runs it.
[[nodiscard]] const DesignationFacts& designationFacts();

// The style the current Chinese system (GB/T 272) is written in.
inline constexpr std::string_view kCurrentSystemStyle = "gb";

} // namespace vantorel::designation
