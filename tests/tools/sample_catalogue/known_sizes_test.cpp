// Boundary dimensions of well-known sizes, checked against the published tables.
#include "catalogue_fixture.h"

#include <gtest/gtest.h>

namespace vantorel::sample::test {
namespace {

struct KnownSize {
    const char* newX;
    const char* d;
    const char* D;
    const char* B;
};

class KnownSizeTest : public ::testing::TestWithParam<KnownSize> {};

TEST_P(KnownSizeTest, DimensionsMatchTheStandardTables)
{
    const KnownSize& size = GetParam();
    const StoredRow& row = genericRow(size.newX);
    EXPECT_EQ(row.d, size.d);
    EXPECT_EQ(row.D, size.D);
    EXPECT_EQ(row.B, size.B);
}

INSTANTIATE_TEST_SUITE_P(
    StandardSizes, KnownSizeTest,
    ::testing::Values(
        KnownSize{"608", "8", "22", "7"}, KnownSize{"623", "3", "10", "4"}, KnownSize{"6000", "10", "26", "8"},
        KnownSize{"6001", "12", "28", "8"}, KnownSize{"6010", "50", "80", "16"}, KnownSize{"6020", "100", "150", "24"},
        KnownSize{"6200", "10", "30", "9"}, KnownSize{"6204", "20", "47", "14"}, KnownSize{"6205", "25", "52", "15"},
        KnownSize{"6210", "50", "90", "20"}, KnownSize{"6220", "100", "180", "34"}, KnownSize{"6300", "10", "35", "11"},
        KnownSize{"6305", "25", "62", "17"}, KnownSize{"6310", "50", "110", "27"},
        KnownSize{"6320", "100", "215", "47"}, KnownSize{"6406", "30", "90", "23"}, KnownSize{"61804", "20", "32", "7"},
        KnownSize{"61904", "20", "37", "9"}, KnownSize{"16004", "20", "42", "8"}, KnownSize{"62/22", "22", "50", "14"},
        KnownSize{"60/28", "28", "52", "12"}, KnownSize{"30205", "25", "52", "16.25"},
        KnownSize{"30210", "50", "90", "21.75"}, KnownSize{"30305", "25", "62", "18.25"},
        KnownSize{"32205", "25", "52", "19.25"}, KnownSize{"32310", "50", "110", "42.25"},
        KnownSize{"32005", "25", "47", "15"}, KnownSize{"LM11949/LM11910", "19.05", "45.237", "15.494"},
        KnownSize{"NU206", "30", "62", "16"}, KnownSize{"NU306", "30", "72", "19"},
        KnownSize{"NU2210", "50", "90", "23"}, KnownSize{"NJ2308", "40", "90", "33"},
        KnownSize{"22210", "50", "90", "23"}, KnownSize{"22310", "50", "110", "40"},
        KnownSize{"23220", "100", "180", "60.3"}, KnownSize{"24024", "120", "180", "60"},
        KnownSize{"51105", "25", "42", "11"}, KnownSize{"51205", "25", "47", "15"},
        KnownSize{"51305", "25", "52", "18"}, KnownSize{"52205", "20", "47", "28"},
        KnownSize{"29412", "60", "130", "42"}, KnownSize{"81105", "25", "42", "11"},
        KnownSize{"NA4905", "25", "42", "17"}, KnownSize{"RNA4905", "30", "42", "17"},
        KnownSize{"NA6905", "25", "42", "30"}, KnownSize{"NK20/20", "20", "28", "20"},
        KnownSize{"HK2016", "20", "26", "16"}, KnownSize{"1205", "25", "52", "15"}, KnownSize{"2205", "25", "52", "18"},
        KnownSize{"1305", "25", "62", "17"}, KnownSize{"2305", "25", "62", "24"}, KnownSize{"7205C", "25", "52", "15"},
        KnownSize{"7305B", "25", "62", "17"}, KnownSize{"7005C", "25", "47", "12"},
        KnownSize{"UC205", "25", "52", "34.1"}, KnownSize{"UC210", "50", "90", "51.6"},
        KnownSize{"UCP205", "25", "52", "34.1"}, KnownSize{"GE20ES", "20", "35", "16"},
        KnownSize{"LM20UU", "20", "32", "42"}),
    [](const ::testing::TestParamInfo<KnownSize>& testInfo) { return testName(testInfo.param.newX); });

} // namespace
} // namespace vantorel::sample::test
