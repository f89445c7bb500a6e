// Old Chinese designations (GB/T 272-1988 era) as printed in the conversion tables.
#include "catalogue_fixture.h"

#include <gtest/gtest.h>

namespace vantorel::sample::test {
namespace {

struct OldNumber {
    const char* newX;
    const char* oldX; // "" = the old system gives none we vouch for
};

class OldNumberTest : public ::testing::TestWithParam<OldNumber> {};

TEST_P(OldNumberTest, NewNumberMapsToItsOldNumber)
{
    EXPECT_EQ(genericRow(GetParam().newX).oldX, GetParam().oldX);
}

INSTANTIATE_TEST_SUITE_P(
    ConversionTable, OldNumberTest,
    ::testing::Values(OldNumber{"6204", "204"}, OldNumber{"6004", "104"}, OldNumber{"6304", "304"},
                      OldNumber{"6204-Z", "60204"}, OldNumber{"6204-2Z", "80204"}, OldNumber{"6204-RS", "160204"},
                      OldNumber{"6204-2RS", "180204"}, OldNumber{"6204N", "50204"}, OldNumber{"61804", "1000804"},
                      OldNumber{"16004", "7000104"}, OldNumber{"30205", "7205E"}, OldNumber{"32205", "7505E"},
                      OldNumber{"30305", "7305E"}, OldNumber{"32005", "2007105E"}, OldNumber{"7205C", "36205"},
                      OldNumber{"7205AC", "46205"}, OldNumber{"7205B", "66205"}, OldNumber{"NU206", "32206"},
                      OldNumber{"N206", "2206"}, OldNumber{"NJ206", "42206"}, OldNumber{"NU2206", "32506"},
                      OldNumber{"22210", "3510"}, OldNumber{"22210K", "113510"}, OldNumber{"51105", "8105"},
                      OldNumber{"52205", "38205"}, OldNumber{"29412", "9039412"}, OldNumber{"NA4905", "4544905"},
                      OldNumber{"1205", "1205"}, OldNumber{"2205", "1505"}, OldNumber{"1205K", "111205"},
                      // Variants the old system did not write this way carry no old number.
                      OldNumber{"6204-2RS/C3", ""}, OldNumber{"6204-2RZ", ""}, OldNumber{"NU206E", ""},
                      OldNumber{"22210CA", ""}, OldNumber{"608", ""}, OldNumber{"62/22", ""}, OldNumber{"32905", ""}),
    [](const ::testing::TestParamInfo<OldNumber>& testInfo) { return testName(testInfo.param.newX); });

} // namespace
} // namespace vantorel::sample::test
