#include "export/dimension_number.h"

#include <charconv>

namespace vantorel {

namespace {

constexpr std::size_t kMaxSignificantDigits = 15; // what a double holds exactly as decimal text

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> dimensionNumber(std::string_view text)
{
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        for (const char c : part) {
            if (!isDigit(c))
                return false;
        }
        return true;
    };
    if (whole.empty() || !allDigits(whole) || (whole.size() > 1 && whole.front() == '0'))
        return std::nullopt;
    if (point != std::string_view::npos && (fraction.empty() || !allDigits(fraction) || fraction.back() == '0'))
        return std::nullopt;
    const std::size_t significant = (whole == "0" ? 0 : whole.size()) + fraction.size();
    if (significant > kMaxSignificantDigits)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace vantorel
