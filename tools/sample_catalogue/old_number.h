#pragma once

#include "catalogue_facts.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantorel::sample {

// The old Chinese number (GB/T 272-1988 era) of a row: width, construction, type,
// diameter and bore digits with leading zeros dropped, then the series suffix
// (6204-2RS -> 180204, 30205 -> 7205E). `features` holds the construction digits of each
// chosen option, nullptr where the option has no old form. Returns "" when the old system
// gives no number we can vouch for: a bore code that is not two digits, an option without
// an old form, or two options that both claim the construction digits.
std::string oldNumber(const OldSeriesDigits& series, std::string_view boreCode,
                      const std::vector<const std::string*>& features);

} // namespace vantorel::sample
