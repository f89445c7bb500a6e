#include "designation/millimetre_text.h"

#include "designation/nfkc_text.h"

#include <algorithm>

namespace vantorel {

namespace {

constexpr int kDecimals = 4;

std::string_view trimmedSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<LengthUnits> parseMillimetres(std::string_view text)
{
    const auto normalised = nfkcText(text); // also turns U+3000, the ideographic space, into ' '
    if (!normalised)
        return std::nullopt;
    const auto digits = trimmedSpaces(*normalised);
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int decimals = 0;
    bool separatorSeen = false;
    bool digitSeen = false;
    bool roundUp = false;
    for (const char c : digits) {
        if (c == '.' || c == ',') {
            if (separatorSeen)
                return std::nullopt;
            separatorSeen = true;
            continue;
        }
        if (!isDigit(c))
            return std::nullopt;
        digitSeen = true;
        const int digit = c - '0';
        if (!separatorSeen) {
            whole = whole * 10 + digit;
            if (whole * kUnitsPerMillimetre > kLargestLength)
                return std::nullopt;
        } else if (decimals < kDecimals) {
            fraction = fraction * 10 + digit;
            ++decimals;
        } else if (decimals == kDecimals) {
            roundUp = digit >= 5;
            ++decimals;
        }
    }
    if (!digitSeen)
        return std::nullopt;
    for (int i = std::min(decimals, kDecimals); i < kDecimals; ++i)
        fraction *= 10;
    const std::int64_t units = whole * kUnitsPerMillimetre + fraction + (roundUp ? 1 : 0);
    if (units > kLargestLength)
        return std::nullopt;
    return static_cast<LengthUnits>(units);
}

double toMillimetres(LengthUnits units)
{
    return static_cast<double>(units) / kUnitsPerMillimetre;
}

} // namespace vantorel
