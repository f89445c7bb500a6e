#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantorel::designation {

// Digits a series gives its old Chinese number (see data/old_number_series.tsv).
struct OldSeriesDigits {
    char width = '0';
    std::string construction;
    char kind = '0';
    char diameter = '0';
    std::string suffix;
};

// The old Chinese number (GB/T 272-1988 era) of a bearing: width, construction, type,
// diameter and bore digits with leading zeros dropped, then the series suffix
// (6204-2RS -> 180204, 30205 -> 7205E). `features` holds the construction digits of each
// chosen option, nullptr where the option has no old form. Returns "" when the old system
// gives no number we can vouch for: a bore code that is not two digits, an option without
// an old form, or two options that both claim the construction digits.
[[nodiscard]] std::string oldNumber(const OldSeriesDigits& series, std::string_view boreCode,
                                    const std::vector<const std::string*>& features);

} // namespace vantorel::designation
