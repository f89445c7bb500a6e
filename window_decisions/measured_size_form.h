#pragma once

#include "common/result.h"
#include "designation/size_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vantorel {

// The texts of the dialog "按实测尺寸查找" as its controls hold them.
struct MeasuredSizeTexts {
    std::string inner;
    std::string outer;
    std::string thickness;
    std::string tolerance;
    std::string type; // kTypeNotGiven for any type
};

// The most rows the dialog lists; the count says how many are within the tolerance.
inline constexpr std::size_t kMeasuredSizeRowLimit = 200;

// The search the texts ask for: a size left blank (or spaces only) is not compared, a blank tolerance is
// 0.3 mm. A size or tolerance that is not a number, or no size at all, is refused with the message for
// the dialog's status line, in Chinese.
[[nodiscard]] Result<MeasuredQuery> measuredQueryFromTexts(const MeasuredSizeTexts& texts);

// The dialog's type box: "请选择类型" (any type), then the window's type list without its first entry,
// the heading "请选择轴承类型", which the main window's search takes as a type like any other.
[[nodiscard]] std::vector<std::string> measuredTypeEntries(const std::vector<std::string>& typeList);

// "共找到N条记录", and "，显示最近的M条" after it when fewer are listed than found.
[[nodiscard]] std::string measuredCountText(std::size_t count, std::size_t shown);

// A deviation for the 偏差 column, in mm with no trailing zeros: "0", "0.03", "1.25".
[[nodiscard]] std::string deviationText(LengthUnits deviation);

} // namespace vantorel
