#include "designation/old_number.h"

namespace vantorel::designation {

std::string oldNumber(const OldSeriesDigits& series, std::string_view boreCode,
                      const std::vector<const std::string*>& features)
{
    if (boreCode.size() != 2 || boreCode.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    std::string construction = series.construction;
    for (const std::string* feature : features) {
        if (!feature)
            return {};
        if (*feature == "00")
            continue;
        if (construction != "00")
            return {};
        construction = *feature;
    }
    std::string digits;
    digits.reserve(7 + series.suffix.size());
    digits.push_back(series.width);
    digits.append(construction);
    digits.push_back(series.kind);
    digits.push_back(series.diameter);
    digits.append(boreCode);
    digits.erase(0, digits.find_first_not_of('0'));
    return digits + series.suffix;
}

} // namespace vantorel::designation
