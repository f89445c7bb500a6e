#include "window_decisions/measured_size_form.h"

#include "catalogue/search_criteria.h"

#include <algorithm>

namespace vantorel {

namespace {

bool blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Nothing for a blank text, else the length or the refusal naming the field.
Result<std::optional<LengthUnits>> lengthField(const std::string& text, const char* field)
{
    if (blank(text))
        return std::optional<LengthUnits>{};
    if (const auto length = parseMillimetres(text))
        return std::optional<LengthUnits>{*length};
    return Error{std::string(field) + "不是数字：" + text};
}

} // namespace

Result<MeasuredQuery> measuredQueryFromTexts(const MeasuredSizeTexts& texts)
{
    MeasuredQuery query;
    query.limit = kMeasuredSizeRowLimit;
    const std::pair<const std::string&, std::optional<LengthUnits>*> sizes[] = {
        {texts.inner, &query.inner}, {texts.outer, &query.outer}, {texts.thickness, &query.thickness}};
    const char* const names[] = {"内径", "外径", "厚度"};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        auto length = lengthField(sizes[i].first, names[i]);
        if (!length)
            return length.error();
        *sizes[i].second = length.value();
    }
    auto tolerance = lengthField(texts.tolerance, "允许偏差");
    if (!tolerance)
        return tolerance.error();
    query.tolerance = tolerance.value().value_or(query.tolerance);
    if (!query.hasAnyDimension())
        return Error{"请至少输入内径、外径、厚度中的一项"};
    if (texts.type != kTypeNotGiven)
        query.type = texts.type;
    return query;
}

std::vector<std::string> measuredTypeEntries(const std::vector<std::string>& typeList)
{
    std::vector<std::string> entries{kTypeNotGiven};
    if (!typeList.empty())
        entries.insert(entries.end(), typeList.begin() + 1, typeList.end());
    return entries;
}

std::string measuredCountText(std::size_t count, std::size_t shown)
{
    std::string text = "共找到" + std::to_string(count) + "条记录";
    if (shown < count)
        text += "，显示最近的" + std::to_string(shown) + "条";
    return text;
}

std::string deviationText(LengthUnits deviation)
{
    std::string text = std::to_string(deviation / kUnitsPerMillimetre);
    std::string fraction = std::to_string(deviation % kUnitsPerMillimetre + kUnitsPerMillimetre).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

} // namespace vantorel
