#include "designation/designation_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vantorel::designation {
namespace {

std::vector<std::string> codesOf(const DecodedDesignation& decoded)
{
    std::vector<std::string> codes;
    for (const DesignationPart& part : decoded.parts)
        codes.push_back(part.code);
    return codes;
}

// Real designations of the 13 types, in the current system, the old one and makers' styles.
struct DecodeCase {
    const char* name;
    const char* input;
    std::optional<std::string> designation;
    std::optional<std::string> old;
    const char* type;
    std::optional<double> inner, outer, thickness;
    std::optional<std::string> maker;
    std::vector<std::string> codes;
};

class DecodesDesignation : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesDesignation, AsTheRulesGiveIt)
{
    const DecodeCase& c = GetParam();
    const DecodedDesignation decoded = decodeDesignation(c.input);
    EXPECT_TRUE(decoded.recognised);
    EXPECT_EQ(decoded.input, c.input);
    EXPECT_EQ(decoded.designation, c.designation);
    EXPECT_EQ(decoded.old, c.old);
    EXPECT_EQ(decoded.type, std::optional<std::string>(c.type));
    EXPECT_EQ(decoded.inner, c.inner);
    EXPECT_EQ(decoded.outer, c.outer);
    EXPECT_EQ(decoded.thickness, c.thickness);
    EXPECT_EQ(decoded.maker, c.maker);
    EXPECT_EQ(codesOf(decoded), c.codes);
    EXPECT_TRUE(decoded.unknown.empty());
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Designations, DecodesDesignation,
    ::testing::Values(
        DecodeCase{"DeepGrooveSealed",
                   "6204-2RS",
                   "6204-2RS",
                   "180204",
                   "深沟球轴承",
                   20,
                   47,
                   14,
                   none,
                   {"6", "2", "04", "2RS"}},
        DecodeCase{"DeepGrooveSkf",
                   "6204-2RSH/C3",
                   "6204-2RS/C3",
                   none,
                   "深沟球轴承",
                   20,
                   47,
                   14,
                   "SKF",
                   {"6", "2", "04", "2RSH", "C3"}},
        DecodeCase{"DeepGrooveShieldsJapanese",
                   "6204ZZ",
                   "6204-2Z",
                   "80204",
                   "深沟球轴承",
                   20,
                   47,
                   14,
                   none,
                   {"6", "2", "04", "ZZ"}},
        DecodeCase{"DeepGrooveNsk",
                   "6205DDUC3",
                   "6205-2RS/C3",
                   none,
                   "深沟球轴承",
                   25,
                   52,
                   15,
                   "NSK",
                   {"6", "2", "05", "DDU", "C3"}},
        DecodeCase{"DeepGrooveFullWidth",
                   "６２０４－２ＲＳ",
                   "6204-2RS",
                   "180204",
                   "深沟球轴承",
                   20,
                   47,
                   14,
                   none,
                   {"6", "2", "04", "2RS"}},
        DecodeCase{"DeepGrooveSlashBore", "62/22", "62/22", none, "深沟球轴承", 22, 50, 14, none, {"6", "2", "/22"}},
        DecodeCase{
            "DeepGrooveBeyondThePlan", "6280", "6280", "280", "深沟球轴承", 400, none, none, none, {"6", "2", "80"}},
        DecodeCase{
            "DeepGrooveOld", "180204", "6204-2RS", "180204", "深沟球轴承", 20, 47, 14, none, {"18", "0", "2", "04"}},
        DecodeCase{"DeepGrooveOldPlain", "204", "6204", "204", "深沟球轴承", 20, 47, 14, none, {"2", "04"}},
        DecodeCase{"AngularSkf",
                   "7204 BECBP",
                   "7204B",
                   "66204",
                   "角接触球轴承",
                   20,
                   47,
                   14,
                   "SKF",
                   {"7", "2", "04", "BECB", "P"}},
        DecodeCase{"AngularWithoutAngleHasNoOldForm",
                   "7205",
                   "7205",
                   none,
                   "角接触球轴承",
                   25,
                   52,
                   15,
                   none,
                   {"7", "2", "05"}},
        DecodeCase{"AngularOld", "36204", "7204C", "36204", "角接触球轴承", 20, 47, 14, none, {"3", "6", "2", "04"}},
        DecodeCase{"TaperedCurrent", "30205", "30205", "7205E", "圆锥滚子轴承", 25, 52, 16.25, none, {"3", "02", "05"}},
        DecodeCase{"TaperedOld", "7205E", "30205", "7205E", "圆锥滚子轴承", 25, 52, 16.25, none, {"7", "2", "05", "E"}},
        DecodeCase{"TaperedNsk",
                   "HR30204J",
                   "30204",
                   "7204E",
                   "圆锥滚子轴承",
                   20,
                   47,
                   15.25,
                   "NSK",
                   {"HR", "3", "02", "04", "J"}},
        DecodeCase{"TaperedNtnPrefix",
                   "4T-30204",
                   "30204",
                   "7204E",
                   "圆锥滚子轴承",
                   20,
                   47,
                   15.25,
                   "NTN",
                   {"4T", "3", "02", "04"}},
        DecodeCase{"TaperedWide", "32206", "32206", "7506E", "圆锥滚子轴承", 30, 62, 21.25, none, {"3", "22", "06"}},
        DecodeCase{
            "CylindricalNu", "NU2206E", "NU2206E", none, "圆柱滚子轴承", 30, 62, 20, none, {"NU", "22", "06", "E"}},
        DecodeCase{"CylindricalNuOldFormByTheRule",
                   "NU206",
                   "NU206",
                   "32206",
                   "圆柱滚子轴承",
                   30,
                   62,
                   16,
                   none,
                   {"NU", "2", "06"}},
        DecodeCase{"CylindricalReinforcedSpaced",
                   "NU204E C3",
                   "NU204E/C3",
                   none,
                   "圆柱滚子轴承",
                   20,
                   47,
                   14,
                   none,
                   {"NU", "2", "04", "E", "C3"}},
        DecodeCase{"AngularCodesRunTogether",
                   "7006CMP5",
                   "7006CM/P5",
                   none,
                   "角接触球轴承",
                   30,
                   55,
                   13,
                   none,
                   {"7", "0", "06", "C", "M", "P5"}},
        DecodeCase{"DeepGrooveThinJapanese",
                   "6800ZZC3",
                   "61800-2Z/C3",
                   none,
                   "深沟球轴承",
                   10,
                   19,
                   5,
                   none,
                   {"68", "00", "ZZ", "C3"}},
        DecodeCase{"DeepGrooveThinNtn",
                   "6905LLU",
                   "61905-2RS",
                   "1180905",
                   "深沟球轴承",
                   25,
                   42,
                   9,
                   "NTN",
                   {"69", "05", "LLU"}},
        DecodeCase{
            "CylindricalNfOld", "12206", "NF206", "12206", "圆柱滚子轴承", 30, 62, 16, none, {"1", "2", "2", "06"}},
        DecodeCase{"SelfAligningTaperedBore",
                   "1210K",
                   "1210K",
                   "111210",
                   "调心球轴承",
                   50,
                   90,
                   20,
                   none,
                   {"1", "2", "10", "K"}},
        DecodeCase{"SelfAligningWide", "2206", "2206", "1506", "调心球轴承", 30, 62, 20, none, {"22", "06"}},
        DecodeCase{"SphericalRoller", "22210", "22210", "3510", "调心滚子轴承", 50, 90, 23, none, {"2", "22", "10"}},
        DecodeCase{"SphericalRollerOld", "3510", "22210", "3510", "调心滚子轴承", 50, 90, 23, none, {"3", "5", "10"}},
        DecodeCase{"SphericalRollerReinforcedTapered",
                   "22210EK",
                   "22210EK",
                   none,
                   "调心滚子轴承",
                   50,
                   90,
                   23,
                   none,
                   {"2", "22", "10", "E", "K"}},
        DecodeCase{"SphericalRollerNsk",
                   "22210EAKE4C3",
                   "22210EK/C3W33",
                   none,
                   "调心滚子轴承",
                   50,
                   90,
                   23,
                   "NSK",
                   {"2", "22", "10", "EA", "K", "E4", "C3"}},
        DecodeCase{"ThrustBall", "51204", "51204", "8204", "推力球轴承", 20, 40, 14, none, {"5", "12", "04"}},
        DecodeCase{"ThrustBallOld", "8204", "51204", "8204", "推力球轴承", 20, 40, 14, none, {"8", "2", "04"}},
        DecodeCase{
            "ThrustRoller", "29320E", "29320E", none, "推力滚子轴承", 100, 170, 42, none, {"2", "93", "20", "E"}},
        DecodeCase{
            "NeedleWithInnerRing", "NA4905", "NA4905", "4544905", "滚针轴承", 25, 42, 17, none, {"NA", "49", "05"}},
        DecodeCase{"NeedleDrawnCup", "HK2016", "HK2016", none, "滚针轴承", 20, 26, 16, none, {"HK", "2016"}},
        DecodeCase{
            "SphericalPlain", "GE20ES-2RS", "GE20ES-2RS", none, "关节轴承", 20, 35, 16, none, {"GE", "20", "ES-2RS"}},
        DecodeCase{"HousedUnit", "UCP205", "UCP205", none, "带座外球面球轴承", 25, 52, 34.1, none, {"UCP", "2", "05"}},
        DecodeCase{"InsertBallNtnRelube",
                   "UC204D1",
                   "UC204",
                   none,
                   "外球面球轴承",
                   20,
                   47,
                   31,
                   "NTN",
                   {"UC", "2", "04", "D1"}},
        DecodeCase{"InsertBall", "UC204", "UC204", none, "外球面球轴承", 20, 47, 31, none, {"UC", "2", "04"}},
        DecodeCase{"LinearMotion", "LM20UU", "LM20UU", none, "直线运动轴承", 20, 32, 42, none, {"LM", "20", "UU"}},
        DecodeCase{"InchTaperedSet",
                   "LM11949/LM11910",
                   "LM11949/LM11910",
                   none,
                   "圆锥滚子轴承",
                   19.05,
                   45.237,
                   15.494,
                   none,
                   {"LM11949/LM11910"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Junk and near misses answer "not recognised" or name what was not understood; nothing is guessed.
struct UnclearCase {
    const char* name;
    const char* input;
    bool recognised;
    std::vector<std::string> unknown;
};

class LeavesUnclear : public ::testing::TestWithParam<UnclearCase> {};

TEST_P(LeavesUnclear, WithoutGuessing)
{
    const UnclearCase& c = GetParam();
    const DecodedDesignation decoded = decodeDesignation(c.input);
    EXPECT_EQ(decoded.recognised, c.recognised);
    EXPECT_EQ(decoded.unknown, c.unknown);
    EXPECT_EQ(decoded.designation, std::nullopt);
    EXPECT_EQ(decoded.old, std::nullopt);
    if (!c.recognised) {
        EXPECT_EQ(decoded.type, std::nullopt);
        EXPECT_EQ(decoded.inner, std::nullopt);
        EXPECT_TRUE(decoded.parts.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Unclear, LeavesUnclear,
    ::testing::Values(
        UnclearCase{"Empty", "", false, {}}, UnclearCase{"Blank", "   ", false, {}},
        UnclearCase{"Word", "hello", false, {"HELLO"}}, UnclearCase{"SeriesWithoutBore", "62", false, {"62"}},
        UnclearCase{"NotUtf8",
                    "62\xff"
                    "04",
                    false,
                    {}},
        UnclearCase{"TooLong", "6204-2RS/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3/C3", false, {}},
        UnclearCase{"UnknownSuffix", "6204-2RS/XQ", true, {"XQ"}}, UnclearCase{"TwoClosures", "6204-2RS-2Z", true, {}},
        UnclearCase{"OneClosureTwice", "6204-2RS-2RS", true, {}},
        UnclearCase{"SlashBoreBeyondAnyBearing", "62/99999999999999999999", false, {"62/99999999999999999999"}},
        UnclearCase{"OldDigitsOfNoSeries", "990204", false, {"990204"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DecodedParts, NameTheirKindAndMeaning)
{
    const DecodedDesignation decoded = decodeDesignation("6204-2RSH/C3");
    ASSERT_EQ(decoded.parts.size(), 5u);
    EXPECT_EQ(decoded.parts[0], (DesignationPart{"6", PartKind::type, "深沟球轴承"}));
    EXPECT_EQ(decoded.parts[1], (DesignationPart{"2", PartKind::series, "尺寸系列(0)2"}));
    EXPECT_EQ(decoded.parts[2], (DesignationPart{"04", PartKind::bore, "内径20mm"}));
    EXPECT_EQ(decoded.parts[3], (DesignationPart{"2RSH", PartKind::suffix, "两面接触式橡胶密封"}));
    EXPECT_EQ(decoded.parts[4], (DesignationPart{"C3", PartKind::suffix, "C3径向游隙"}));
    EXPECT_EQ(partKindName(PartKind::prefix), "prefix");
    EXPECT_EQ(partKindName(PartKind::suffix), "suffix");
}

TEST(DecodedSizes, ReadAsTheCatalogueWritesThem)
{
    EXPECT_EQ(millimetreText(20), "20 mm");
    EXPECT_EQ(millimetreText(15.25), "15.25 mm");
    EXPECT_EQ(millimetreText(45.237), "45.237 mm");
    EXPECT_EQ(millimetreText(2.5), "2.5 mm");
}

} // namespace
} // namespace vantorel::designation
