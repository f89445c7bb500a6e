#include "catalogue/jet/access_value_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace vantorel {
namespace {

// The expected texts are what Windows' own conversion writes with US English settings.

struct DoubleCase {
    double value;
    const char* text;
};

void PrintTo(const DoubleCase& c, std::ostream* out)
{
    *out << c.value << " as \"" << c.text << '"';
}

class AccessDoubleText : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(AccessDoubleText, WritesGeneralNumber)
{
    EXPECT_EQ(accessDoubleText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AccessDoubleText,
    ::testing::Values(DoubleCase{0.0, "0"}, DoubleCase{-0.0, "0"}, DoubleCase{1.0, "1"}, DoubleCase{-1.0, "-1"},
                      DoubleCase{1.5, "1.5"}, DoubleCase{-123.25, "-123.25"}, DoubleCase{444.555, "444.555"},
                      DoubleCase{100.0, "100"}, DoubleCase{0.1 + 0.2, "0.3"}, DoubleCase{5.6789e-2, "0.056789"},
                      DoubleCase{5.6789e-11, "0.000000000056789"}, DoubleCase{5.6789e-12, "5.6789E-12"},
                      DoubleCase{1.0e14, "100000000000000"}, DoubleCase{999999999999999.0, "999999999999999"},
                      DoubleCase{1.0e15, "1E+15"}, DoubleCase{1.2e15, "1.2E+15"}, DoubleCase{1.234e16, "1.234E+16"},
                      DoubleCase{9999999999999999.0, "1E+16"}, DoubleCase{3.141592653589793, "3.14159265358979"},
                      DoubleCase{12.345678901234567, "12.3456789012346"},
                      DoubleCase{1234.567890123456789, "1234.56789012346"}, DoubleCase{1.0e-100, "1E-100"},
                      DoubleCase{std::numeric_limits<double>::quiet_NaN(), "#Num!"},
                      DoubleCase{-std::numeric_limits<double>::infinity(), "#Num!"}));

struct SingleCase {
    float value;
    const char* text;
};

void PrintTo(const SingleCase& c, std::ostream* out)
{
    *out << c.value << " as \"" << c.text << '"';
}

class AccessSingleText : public ::testing::TestWithParam<SingleCase> {};

TEST_P(AccessSingleText, WritesSevenDigits)
{
    EXPECT_EQ(accessSingleText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, AccessSingleText,
                         ::testing::Values(SingleCase{0.5f, "0.5"}, SingleCase{0.000005f, "0.000005"},
                                           SingleCase{1.0e8f, "1E+08"}, SingleCase{1.234e16f, "1.234E+16"},
                                           SingleCase{3.14159265f, "3.141593"}, SingleCase{12.3456789f, "12.34568"},
                                           SingleCase{1234.56789012f, "1234.568"},
                                           // Exactly 654322.25: the tie rounds away from zero.
                                           SingleCase{654322.23456f, "654322.3"}, SingleCase{-654322.25f, "-654322.3"},
                                           SingleCase{12.7f, "12.7"}, SingleCase{-1.5f, "-1.5"}));

struct CurrencyCase {
    std::int64_t tenThousandths;
    const char* text;
};

void PrintTo(const CurrencyCase& c, std::ostream* out)
{
    *out << c.tenThousandths << " ten-thousandths as \"" << c.text << '"';
}

class AccessCurrencyText : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(AccessCurrencyText, DropsTrailingZeros)
{
    EXPECT_EQ(accessCurrencyText(GetParam().tenThousandths), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AccessCurrencyText,
    ::testing::Values(CurrencyCase{0, "0"}, CurrencyCase{10000, "1"}, CurrencyCase{35000, "3.5"},
                      CurrencyCase{-15000, "-1.5"}, CurrencyCase{9, "0.0009"},
                      CurrencyCase{std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
                      CurrencyCase{std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"}));

struct DecimalCase {
    const char* stored;
    const char* text;
};

void PrintTo(const DecimalCase& c, std::ostream* out)
{
    *out << '"' << c.stored << "\" as \"" << c.text << '"';
}

class TrimmedDecimalText : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(TrimmedDecimalText, KeepsOnlySignificantFraction)
{
    EXPECT_EQ(trimmedDecimalText(GetParam().stored), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, TrimmedDecimalText,
                         ::testing::Values(DecimalCase{"3.5000", "3.5"}, DecimalCase{"2.000", "2"},
                                           DecimalCase{"100", "100"}, DecimalCase{"-0.0900", "-0.09"},
                                           DecimalCase{"-0.00", "0"}, DecimalCase{"", ""}));

struct DateCase {
    double jetDate;
    const char* text;
};

void PrintTo(const DateCase& c, std::ostream* out)
{
    *out << c.jetDate << " as \"" << c.text << '"';
}

class AccessDateText : public ::testing::TestWithParam<DateCase> {};

TEST_P(AccessDateText, WritesGeneralDate)
{
    EXPECT_EQ(accessDateText(GetParam().jetDate), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, AccessDateText,
                         ::testing::Values(DateCase{0.0, "12:00:00 AM"}, DateCase{0.5, "12:00:00 PM"},
                                           DateCase{0.75, "6:00:00 PM"}, DateCase{3.34, "1/2/1900 8:09:36 AM"},
                                           DateCase{365.0, "12/30/1900"}, DateCase{365.25, "12/30/1900 6:00:00 AM"},
                                           DateCase{1461.5, "12/31/1903 12:00:00 PM"}, DateCase{27293.0, "9/21/1974"},
                                           DateCase{-1.25, "12/29/1899 6:00:00 AM"},
                                           DateCase{-49192.24, "4/24/1765 5:45:36 AM"}, DateCase{-657434.0, "1/1/100"},
                                           DateCase{2958465.0, "12/31/9999"}, DateCase{0.9999999999, "12/31/1899"},
                                           DateCase{2958466.0, "#Error"}, DateCase{-657435.0, "#Error"},
                                           DateCase{std::numeric_limits<double>::quiet_NaN(), "#Error"}));

} // namespace
} // namespace vantorel
