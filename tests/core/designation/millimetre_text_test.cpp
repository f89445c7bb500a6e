#include "designation/millimetre_text.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct LengthCase {
    const char* name;
    std::string text;
    std::optional<LengthUnits> units;
};

class ParseMillimetres : public testing::TestWithParam<LengthCase> {};

TEST_P(ParseMillimetres, ReadsLengthsAsPeopleWriteThem)
{
    EXPECT_EQ(parseMillimetres(GetParam().text), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseMillimetres,
    testing::Values(LengthCase{"Whole", "20", 200000}, LengthCase{"Decimal", "19.97", 199700},
                    LengthCase{"DecimalComma", "19,97", 199700}, LengthCase{"FullWidthDigits", "１９．９７", 199700},
                    LengthCase{"FullWidthComma", "４７，０３", 470300}, LengthCase{"LeadingPoint", ".5", 5000},
                    LengthCase{"TrailingPoint", "20.", 200000}, LengthCase{"SpacesAround", "  14.02 ", 140200},
                    LengthCase{"IdeographicSpaceAround", "\u300014\u3000", 140000}, LengthCase{"Zero", "0", 0},
                    LengthCase{"LeadingZeros", "007.50", 75000}, LengthCase{"FourDecimals", "12.7001", 127001},
                    LengthCase{"FifthDecimalRoundsUp", "0.00005", 1},
                    LengthCase{"FifthDecimalRoundsDown", "0.00004", 0}, LengthCase{"Largest", "100000", kLargestLength},
                    LengthCase{"TooLarge", "100000.0001", std::nullopt},
                    LengthCase{"ManyDigits", "99999999999999999999", std::nullopt},
                    LengthCase{"Empty", "", std::nullopt}, LengthCase{"OnlySpaces", "   ", std::nullopt},
                    LengthCase{"OnlyPoint", ".", std::nullopt}, LengthCase{"TwoSeparators", "1.2,3", std::nullopt},
                    LengthCase{"Negative", "-1", std::nullopt}, LengthCase{"Plus", "+1", std::nullopt},
                    LengthCase{"Exponent", "1e3", std::nullopt}, LengthCase{"Unit", "20mm", std::nullopt},
                    LengthCase{"InnerSpace", "1 9", std::nullopt}, LengthCase{"Dash", "—", std::nullopt},
                    LengthCase{"NotUtf8", "2\xff", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ToMillimetres, GivesTheShortestDecimal)
{
    EXPECT_DOUBLE_EQ(toMillimetres(300), 0.03);
    EXPECT_DOUBLE_EQ(toMillimetres(199700), 19.97);
    EXPECT_DOUBLE_EQ(toMillimetres(0), 0.0);
}

} // namespace
} // namespace vantorel
