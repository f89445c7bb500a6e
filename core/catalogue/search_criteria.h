#pragma once

#include <string>

namespace vantorel {

// The texts that stand for "not given" in the brand and type boxes.
inline constexpr const char* kBrandNotGiven = "请选择品牌";
inline constexpr const char* kTypeNotGiven = "请选择类型";

// The seven criterion texts exactly as the window's controls hold them: never trimmed, folded or
// converted to numbers. The defaults are the "not given" values (model kind "新型号" as at start).
struct SearchCriteria {
    std::string modelNumber;
    std::string modelKind = "新型号";
    std::string brand = kBrandNotGiven;
    std::string type = kTypeNotGiven;
    std::string innerDiameter;
    std::string outerDiameter;
    std::string thickness;
};

// Which model-number column the kind text chooses; None for any other text, the empty one included.
enum class ModelKind { None, Reference, New, Old };

// Exact comparison with "参照型号", "新型号" and "旧型号".
[[nodiscard]] ModelKind modelKindFromText(const std::string& kindText);

// True when at least one of the six criteria differs from its "not given" value. The model kind alone
// is never a criterion.
[[nodiscard]] bool hasAnyCriterion(const SearchCriteria& criteria);

} // namespace vantorel
