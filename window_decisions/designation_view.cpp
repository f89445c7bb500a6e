#include "window_decisions/designation_view.h"

namespace vantorel {
namespace {

constexpr const char* kNone = "—";

std::string orNone(const std::optional<std::string>& text)
{
    return text ? *text : kNone;
}

std::string millimetres(const std::optional<double>& value)
{
    return value ? designation::millimetreText(*value) : kNone;
}

} // namespace

DesignationView designationView(const designation::DecodedDesignation& decoded)
{
    DesignationView view{orNone(decoded.type),
                         millimetres(decoded.inner),
                         millimetres(decoded.outer),
                         millimetres(decoded.thickness),
                         orNone(decoded.designation),
                         orNone(decoded.old),
                         orNone(decoded.maker),
                         {},
                         {},
                         decoded.designation.has_value()};
    for (const auto& part : decoded.parts)
        view.parts.emplace_back(part.code, part.meaning);
    for (const auto& code : decoded.unknown)
        view.parts.emplace_back(code, "（未识别）");
    if (decoded.input.find_first_not_of(" \t") == std::string::npos)
        view.status = "请输入轴承型号";
    else if (!decoded.recognised)
        view.status = "不是可识别的轴承型号";
    else if (!decoded.unknown.empty())
        view.status = "有未识别的代号，新旧型号无法确定";
    else if (!decoded.designation || !decoded.old)
        view.status = "已识别；另一体系中没有可确定的对应型号";
    else
        view.status = "已识别";
    return view;
}

} // namespace vantorel
