#include "designation/folded_text.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct FoldCase {
    const char* name;
    std::string text;
    std::string dropped;
    std::string folded;
    bool validUtf8;
};

void PrintTo(const FoldCase& row, std::ostream* out)
{
    *out << row.name;
}

class FoldedText : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldedText, NormalisesUpperCasesAndDropsOnlyTheGivenCharacters)
{
    const auto folded = foldedText(GetParam().text, GetParam().dropped);
    EXPECT_EQ(folded.text, GetParam().folded);
    EXPECT_EQ(folded.validUtf8, GetParam().validUtf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, FoldedText,
                         testing::Values(FoldCase{"NothingDropped", "６２０４－２rs", "", "6204-2RS", true},
                                         FoldCase{"SpacesAndTabsDropped", "nu 206\tecp-c3", " \t", "NU206ECP-C3", true},
                                         FoldCase{"SeparatorsDropped", "nu 206\tecp-c3", " -/.", "NU206\tECPC3", true},
                                         FoldCase{"IdeographicSpaceDroppedAsSpace", "6204\u30002RS", " ", "62042RS",
                                                  true},
                                         FoldCase{"NotUtf8FoldedBytewise", "a\xff b", " ",
                                                  "A\xff"
                                                  "B",
                                                  false},
                                         FoldCase{"Empty", "", " ", "", true}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
