#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

// Values written as Access writes them in a datasheet cell with the General Number and General Date
// formats, under US English regional settings (the same text as VBA's CStr). Pure and
// locale-independent; any input is safe.

// A Double with up to 15 significant digits, e.g. "1.5", "444.555", "1E+15", "5.6789E-12";
// "#Num!" for a value Jet cannot hold (NaN, infinity).
[[nodiscard]] std::string accessDoubleText(double value);

// A Single with up to 7 significant digits, e.g. "654322.3", "1E+08".
[[nodiscard]] std::string accessSingleText(float value);

// A Currency, stored as ten-thousandths: 35000 gives "3.5".
[[nodiscard]] std::string accessCurrencyText(std::int64_t tenThousandths);

// A decimal number's text without trailing fraction zeros: "3.5000" gives "3.5", "2.000" gives "2".
[[nodiscard]] std::string trimmedDecimalText(std::string_view decimal);

// A Date/Time (days since 30 December 1899, time as the fraction) as "9/21/1974",
// "9/21/1974 3:04:05 PM" or, on day zero, "3:04:05 PM"; "#Error" outside 1/1/100 - 12/31/9999.
[[nodiscard]] std::string accessDateText(double jetDate);

} // namespace vantorel
