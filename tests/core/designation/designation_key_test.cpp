#include "designation/designation_key.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct KeyCase {
    const char* name;
    std::string text;
    std::string key;
};

class DesignationKey : public testing::TestWithParam<KeyCase> {};

TEST_P(DesignationKey, ReadsLooselyTypedModelNumbers)
{
    EXPECT_EQ(designationKey(GetParam().text), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DesignationKey,
    testing::Values(
        KeyCase{"AsStored", "6204-2RS", "62042RS"}, KeyCase{"FullWidthForms", "６２０４－２ＲＳ", "62042RS"},
        KeyCase{"SpaceAndLowerCase", "6204 2rs", "62042RS"}, KeyCase{"RunTogether", "62042RS", "62042RS"},
        KeyCase{"SlashAndDot", "NU 2205.E/C3", "NU2205EC3"}, KeyCase{"IdeographicSpace", "6204\u30002RS", "62042RS"},
        KeyCase{"FullWidthSolidusAndStop", "２３２２Ｃ／Ｗ３３．", "2322CW33"},
        KeyCase{"OnlyIgnoredCharacters", " -/. ", ""}, KeyCase{"Empty", "", ""},
        // Only the four ASCII characters go: other punctuation stays part of the number.
        KeyCase{"UnderscoreAndPlusStay", "6204_z+c3", "6204_Z+C3"}, KeyCase{"TabStays", "6204\t2RS", "6204\t2RS"},
        // Letters beyond ASCII keep their case, as the exact search compares them.
        KeyCase{"NonAsciiLettersKeepCase", "äbc-1", "äBC1"}, KeyCase{"ComposedByNfkc", "a\u0308bc", "äBC"},
        KeyCase{"ChineseKept", "深沟 6204", "深沟6204"}, KeyCase{"CircledDigit", "①", "1"},
        KeyCase{"NotUtf8TakenBytewise", "62\xff-04 z",
                "62\xff"
                "04Z"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vantorel
