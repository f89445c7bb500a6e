#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::designation {

// The values a template can place: the base-number parts of a size, then one text per
// option axis of the bearing type (in the type's axis order).
struct DesignationFields {
    std::string_view prefix;
    std::string_view digits;
    std::string_view code;
    std::string_view bore;
    std::vector<std::string_view> axes;
};

// A maker's way of writing a designation, e.g. "{prefix}_{digits}{code}_{design}{cage}[/{class}]".
// {prefix} {digits} {code} {d} and {axis-name} are placeholders; "_" is a space; "[...]" is
// written only when a placeholder inside it is not empty. Axes the text does not place are
// appended at the end, so a template only has to say where a maker departs from plain order.
class DesignationTemplate {
public:
    // Throws std::invalid_argument naming the fault.
    static DesignationTemplate parse(std::string_view text, const std::vector<std::string>& axisNames);

    void render(const DesignationFields& fields, std::string& out) const;

private:
    enum class Kind { literal, prefix, digits, code, bore, axis, group };
    struct Piece {
        explicit Piece(Kind k, std::size_t a = 0) : kind(k), axis(a) {}
        Kind kind;
        std::size_t axis;
        std::string text;
        std::vector<Piece> group;
    };

    static std::string_view fieldText(const Piece& piece, const DesignationFields& fields);
    static bool renderPieces(const std::vector<Piece>& pieces, const DesignationFields& fields, std::string& out);

    std::vector<Piece> pieces_;
};

} // namespace vantorel::designation
