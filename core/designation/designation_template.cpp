#include "designation/designation_template.h"

#include <algorithm>
#include <stdexcept>

namespace vantorel::designation {

DesignationTemplate DesignationTemplate::parse(std::string_view text, const std::vector<std::string>& axisNames)
{
    DesignationTemplate result;
    std::vector<bool> placed(axisNames.size(), false);
    std::vector<Piece>* target = &result.pieces_;
    auto addLiteral = [&](char c) {
        if (target->empty() || target->back().kind != Kind::literal)
            target->push_back(Piece{Kind::literal});
        target->back().text += c == '_' ? ' ' : c;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[') {
            if (target != &result.pieces_)
                throw std::invalid_argument("'[' inside '[...]' is not allowed");
            result.pieces_.push_back(Piece{Kind::group});
            target = &result.pieces_.back().group;
        } else if (c == ']') {
            if (target == &result.pieces_)
                throw std::invalid_argument("']' without '['");
            target = &result.pieces_;
        } else if (c == '{') {
            const std::size_t close = text.find('}', i);
            if (close == std::string_view::npos)
                throw std::invalid_argument("'{' without '}'");
            const std::string_view name = text.substr(i + 1, close - i - 1);
            i = close;
            if (name == "prefix")
                target->push_back(Piece{Kind::prefix});
            else if (name == "digits")
                target->push_back(Piece{Kind::digits});
            else if (name == "code")
                target->push_back(Piece{Kind::code});
            else if (name == "d")
                target->push_back(Piece{Kind::bore});
            else {
                const auto found = std::find(axisNames.begin(), axisNames.end(), name);
                if (found == axisNames.end())
                    throw std::invalid_argument("unknown placeholder {" + std::string(name) + "}");
                const auto axis = static_cast<std::size_t>(found - axisNames.begin());
                placed[axis] = true;
                target->push_back(Piece{Kind::axis, axis});
            }
        } else if (c == '}') {
            throw std::invalid_argument("'}' without '{'");
        } else {
            addLiteral(c);
        }
    }
    if (target != &result.pieces_)
        throw std::invalid_argument("'[' without ']'");
    for (std::size_t axis = 0; axis < placed.size(); ++axis)
        if (!placed[axis])
            result.pieces_.push_back(Piece{Kind::axis, axis});
    return result;
}

std::string_view DesignationTemplate::fieldText(const Piece& piece, const DesignationFields& fields)
{
    switch (piece.kind) {
    case Kind::prefix:
        return fields.prefix;
    case Kind::digits:
        return fields.digits;
    case Kind::code:
        return fields.code;
    case Kind::bore:
        return fields.bore;
    case Kind::axis:
        return fields.axes[piece.axis];
    case Kind::literal:
        return piece.text;
    case Kind::group:
        break;
    }
    return {};
}

// Returns whether any placeholder wrote something, which decides whether a group stays.
bool DesignationTemplate::renderPieces(const std::vector<Piece>& pieces, const DesignationFields& fields,
                                       std::string& out)
{
    bool wroteField = false;
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::group) {
            const std::size_t mark = out.size();
            if (!renderPieces(piece.group, fields, out))
                out.resize(mark);
            else
                wroteField = true;
            continue;
        }
        const std::string_view text = fieldText(piece, fields);
        out.append(text);
        wroteField = wroteField || (piece.kind != Kind::literal && !text.empty());
    }
    return wroteField;
}

void DesignationTemplate::render(const DesignationFields& fields, std::string& out) const
{
    renderPieces(pieces_, fields, out);
}

} // namespace vantorel::designation
