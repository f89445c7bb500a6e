#include "designation/designation_reading.h"

#include <charconv>
#include <cstdio>

namespace vantorel::designation {

std::optional<double> ruleBore(const DesignationFacts& facts, std::string_view code)
{
    if (const auto fixed = facts.fixedBores.find(std::string(code)); fixed != facts.fixedBores.end())
        return fixed->second;
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    if (error != std::errc() || end != code.data() + code.size())
        return std::nullopt;
    if (code.size() == 2 && value >= facts.times5From && value <= facts.times5To)
        return value * 5.0;
    return std::nullopt;
}

std::string boreMeaning(double bore)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", bore);
    return std::string("内径") + text + "mm";
}

} // namespace vantorel::designation
