#include "cli/decode_output.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vantorel {
namespace {

using designation::DecodedDesignation;
using designation::PartKind;

nlohmann::ordered_json text(const std::optional<std::string>& value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// Whole millimetres as integers (20, not 20.0), others as they are (15.25).
nlohmann::ordered_json millimetres(const std::optional<double>& value)
{
    if (!value)
        return nullptr;
    if (std::floor(*value) == *value && std::fabs(*value) < 1e9)
        return static_cast<long long>(*value);
    return *value;
}

std::string sizeText(const std::optional<double>& value)
{
    return value ? designation::millimetreText(*value) : "未定";
}

const char* kindName(PartKind kind)
{
    switch (kind) {
    case PartKind::prefix:
        return "前置代号";
    case PartKind::type:
        return "类型代号";
    case PartKind::series:
        return "尺寸系列代号";
    case PartKind::bore:
        return "内径代号";
    case PartKind::suffix:
        break;
    }
    return "后置代号";
}

} // namespace

void writeDecodeJson(std::ostream& out, const DecodedDesignation& decoded)
{
    nlohmann::ordered_json parts = nlohmann::ordered_json::array();
    for (const auto& part : decoded.parts)
        parts.push_back(
            {{"code", part.code}, {"kind", std::string(partKindName(part.kind))}, {"meaning", part.meaning}});
    const nlohmann::ordered_json object{
        {"input", decoded.input},
        {"recognised", decoded.recognised},
        {"designation", text(decoded.designation)},
        {"old", text(decoded.old)},
        {"type", text(decoded.type)},
        {"inner", millimetres(decoded.inner)},
        {"outer", millimetres(decoded.outer)},
        {"thickness", millimetres(decoded.thickness)},
        {"maker", text(decoded.maker)},
        {"parts", parts},
        {"unknown", decoded.unknown},
    };
    out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void writeDecodeText(std::ostream& out, const DecodedDesignation& decoded)
{
    out << "型号：" << decoded.input << '\n';
    if (!decoded.recognised) {
        out << "不是可识别的轴承型号\n";
        return;
    }
    out << "类型：" << decoded.type.value_or("未定") << '\n'
        << "新型号：" << decoded.designation.value_or("无") << '\n'
        << "旧型号：" << decoded.old.value_or("无") << '\n'
        << "内径：" << sizeText(decoded.inner) << "　外径：" << sizeText(decoded.outer) << "　厚度："
        << sizeText(decoded.thickness) << '\n'
        << "厂家：" << decoded.maker.value_or("未定") << '\n';
    for (const auto& part : decoded.parts)
        out << "  " << part.code << "\t" << kindName(part.kind) << "\t" << part.meaning << '\n';
    if (!decoded.unknown.empty()) {
        out << "未识别的代号：";
        for (std::size_t i = 0; i < decoded.unknown.size(); ++i)
            out << (i ? "、" : "") << decoded.unknown[i];
        out << '\n';
    }
}

} // namespace vantorel
