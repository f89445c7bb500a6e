#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::designation {

enum class PartKind { prefix, type, series, bore, suffix };

// "prefix", "type", "series", "bore", "suffix".
[[nodiscard]] std::string_view partKindName(PartKind kind);

// A size for people to read: "20 mm", "15.25 mm".
[[nodiscard]] std::string millimetreText(double millimetres);

// One code of a designation, without its separator ("2RS", "C3", "04"), and what it means.
struct DesignationPart {
    std::string code;
    PartKind kind = PartKind::suffix;
    std::string meaning; // Chinese

    bool operator==(const DesignationPart&) const = default;
};

// What a designation means. Every field the rules do not fix is empty: no guesses.
struct DecodedDesignation {
    std::string input;
    bool recognised = false;                       // the basic code (type, series, size) was understood
    std::optional<std::string> designation;        // the current Chinese (GB/T 272) form
    std::optional<std::string> old;                // the old Chinese (GB 272-88) form
    std::optional<std::string> type;               // one of the catalogue's 13 type names
    std::optional<double> inner, outer, thickness; // mm; thickness is B, T or H as the catalogue's 厚度
    std::optional<std::string> maker;              // whose style the codes show
    std::vector<DesignationPart> parts;            // in the order written
    std::vector<std::string> unknown;              // codes not understood
};

} // namespace vantorel::designation
