#include "catalogue/jet/access_value_text.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace vantorel {

namespace {

// Digits d1 d2 ... of a number d1.d2... x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The exact decimal expansion of a finite, non-zero value, padded with zeros: a double has at most
// 767 significant digits.
Decimal exactDecimal(double value)
{
    constexpr int kFractionDigits = 780;
    std::array<char, kFractionDigits + 16> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kFractionDigits);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    Decimal decimal;
    std::size_t at = 0;
    if (text[at] == '-') {
        decimal.negative = true;
        ++at;
    }
    const std::size_t e = text.find('e', at);
    for (; at < e; ++at) {
        if (text[at] != '.') {
            decimal.digits.push_back(text[at]);
        }
    }
    at = e + 1;
    if (text[at] == '+') {
        ++at;
    }
    std::from_chars(text.data() + at, text.data() + text.size(), decimal.exponent);
    return decimal;
}

// Rounds half away from zero on the exact value, as Windows' conversion does (654322.25f gives
// 654322.3 at 7 digits, where correct rounding to even would give 654322.2).
Decimal roundedDecimal(double value, std::size_t significant)
{
    Decimal decimal = exactDecimal(value);
    const bool up = decimal.digits[significant] >= '5';
    decimal.digits.resize(significant);
    if (up) {
        std::size_t i = significant;
        while (i > 0 && decimal.digits[i - 1] == '9') {
            decimal.digits[--i] = '0';
        }
        if (i == 0) {
            decimal.digits.insert(decimal.digits.begin(), '1');
            decimal.digits.pop_back();
            ++decimal.exponent;
        } else {
            ++decimal.digits[i - 1];
        }
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

// At least two digits, as in times and exponents.
std::string twoDigits(unsigned value)
{
    std::string text = std::to_string(value);
    if (value < 10) {
        text.insert(text.begin(), '0');
    }
    return text;
}

// Fixed notation while the number has fewer integer digits than the precision and at most 15
// fraction digits; scientific with a sign and at least two exponent digits beyond that.
std::string generalNumberText(double value, int significant)
{
    constexpr int kMostFractionDigits = 15;
    if (!std::isfinite(value)) {
        return "#Num!";
    }
    if (value == 0) {
        return "0"; // also for -0, which Access never shows
    }
    const Decimal decimal = roundedDecimal(value, static_cast<std::size_t>(significant));
    const auto digitCount = static_cast<int>(decimal.digits.size());
    std::string text = decimal.negative ? "-" : "";
    if (decimal.exponent >= significant || digitCount - 1 - decimal.exponent > kMostFractionDigits) {
        text += decimal.digits.front();
        if (digitCount > 1) {
            text += '.';
            text.append(decimal.digits, 1);
        }
        text += decimal.exponent < 0 ? "E-" : "E+";
        text += twoDigits(static_cast<unsigned>(std::abs(decimal.exponent)));
    } else if (decimal.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        text += decimal.digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(decimal.exponent) + 1;
        if (decimal.digits.size() <= integerDigits) {
            text += decimal.digits;
            text.append(integerDigits - decimal.digits.size(), '0');
        } else {
            text.append(decimal.digits, 0, integerDigits);
            text += '.';
            text.append(decimal.digits, integerDigits);
        }
    }
    return text;
}

} // namespace

std::string accessDoubleText(double value)
{
    return generalNumberText(value, 15);
}

std::string accessSingleText(float value)
{
    return generalNumberText(value, 7);
}

std::string accessCurrencyText(std::int64_t tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Unsigned arithmetic so that the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(tenThousandths) : static_cast<std::uint64_t>(tenThousandths);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10000);
    text += '.';
    text += std::to_string(10000 + magnitude % 10000).substr(1); // four digits, leading zeros kept
    return trimmedDecimalText(text);
}

std::string trimmedDecimalText(std::string_view decimal)
{
    std::string text(decimal);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string accessDateText(double jetDate)
{
    constexpr double kFirstDay = -657434; // 1/1/100
    constexpr double kLastDay = 2958465;  // 12/31/9999
    if (!(jetDate > kFirstDay - 1 && jetDate < kLastDay + 1)) {
        return "#Error";
    }
    // The integer part counts days, the fraction's magnitude is the time of day, also before 1900.
    const double wholeDays = std::trunc(jetDate);
    auto dayNumber = static_cast<int>(wholeDays);
    auto seconds = static_cast<int>(std::lround(std::fabs(jetDate - wholeDays) * 86400.0));
    if (seconds == 86400) {
        seconds = 0;
        ++dayNumber;
    }
    if (dayNumber > static_cast<int>(kLastDay)) {
        return "#Error";
    }

    std::string text;
    if (dayNumber != 0) {
        using namespace std::chrono;
        const year_month_day date{sys_days{year{1899} / December / 30} + days{dayNumber}};
        text = std::to_string(static_cast<unsigned>(date.month())) + "/"
               + std::to_string(static_cast<unsigned>(date.day())) + "/"
               + std::to_string(static_cast<int>(date.year()));
        if (seconds == 0) {
            return text;
        }
        text += ' ';
    }
    const auto hour = static_cast<unsigned>(seconds / 3600);
    const auto minute = static_cast<unsigned>(seconds / 60 % 60);
    const auto second = static_cast<unsigned>(seconds % 60);
    text += std::to_string(hour % 12 == 0 ? 12 : hour % 12) + ":" + twoDigits(minute) + ":" + twoDigits(second)
            + (hour < 12 ? " AM" : " PM");
    return text;
}

} // namespace vantorel
