#include "decimal_text.h"

#include <algorithm>
#include <charconv>

namespace vantorel::sample {
namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::optional<std::string> canonicalDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(fraction)))
        return std::nullopt;
    if (whole.size() > 1 && whole.front() == '0')
        return std::nullopt;
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::string canonical(whole);
    if (!fraction.empty())
        canonical.append(".").append(fraction);
    return canonical;
}

double decimalValue(std::string_view canonical)
{
    double value = 0;
    std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    return value;
}

} // namespace vantorel::sample
