// Properties every row of the natural catalogue must have.
#include "catalogue_fixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace vantorel::sample::test {
namespace {

const std::set<std::string> kTypes = {
    "深沟球轴承",   "推力球轴承", "角接触球轴承", "圆锥滚子轴承",     "圆柱滚子轴承", "调心球轴承",  "调心滚子轴承",
    "推力滚子轴承", "滚针轴承",   "关节轴承",     "带座外球面球轴承", "外球面球轴承", "直线运动轴承"};

const std::set<std::string> kBrands = {"FAG",
                                       "IKO",
                                       "INA",
                                       "KOYO",
                                       "NACHI",
                                       "NSK",
                                       "NTN",
                                       "SKF",
                                       "AET",
                                       "ASAHI",
                                       "ASK",
                                       "BARDEN",
                                       "DKF",
                                       "EASE",
                                       "FAFNIR",
                                       "FLT",
                                       "FYH",
                                       "GMN",
                                       "KINGON",
                                       "MAC",
                                       "MRC",
                                       "RHP",
                                       "RIV",
                                       "SNF",
                                       "SNFA",
                                       "SNR",
                                       "STEYR",
                                       "SYEYR",
                                       "THK",
                                       "TORRINGTON",
                                       "TORRINGTON FAFNIR",
                                       "ZKL",
                                       "-"};

TEST(CatalogueContents, HoldsTheNaturalCatalogueSize)
{
    EXPECT_GE(naturalRows().size(), 120000u);
    EXPECT_LE(naturalRows().size(), 200000u);
}

TEST(CatalogueContents, UsesExactlyTheThirteenTypes)
{
    std::set<std::string> seen;
    for (const StoredRow& row : naturalRows())
        seen.insert(row.leixing);
    EXPECT_EQ(seen, kTypes);
}

TEST(CatalogueContents, UsesExactlyTheKnownBrands)
{
    std::set<std::string> seen;
    for (const StoredRow& row : naturalRows())
        seen.insert(row.brand);
    EXPECT_EQ(seen, kBrands);
}

TEST(CatalogueContents, DimensionsArePlainDecimalsWithoutTrailingZeros)
{
    const std::regex decimal("(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?");
    std::size_t faults = 0;
    for (const StoredRow& row : naturalRows())
        for (const std::string* value : {&row.d, &row.D, &row.B})
            if (!std::regex_match(*value, decimal) && faults++ < 5)
                ADD_FAILURE() << row.brand << " " << row.canX << ": '" << *value << "'";
    EXPECT_EQ(faults, 0u);
}

TEST(CatalogueContents, EachBrandWritesEachModelOnce)
{
    std::set<std::pair<std::string, std::string>> seen;
    for (const StoredRow& row : naturalRows())
        ASSERT_TRUE(seen.emplace(row.brand, row.canX).second) << row.brand << " " << row.canX << " twice";
}

TEST(CatalogueContents, EveryRowIsFilledAndDescribedFromItsType)
{
    for (const StoredRow& row : naturalRows()) {
        ASSERT_FALSE(row.canX.empty());
        ASSERT_FALSE(row.newX.empty()) << row.brand << " " << row.canX;
        ASSERT_EQ(row.cont.rfind(row.leixing, 0), 0u) << row.cont;
    }
}

TEST(CatalogueContents, GenericRowsAreWrittenAsTheNewNumber)
{
    for (const StoredRow& row : naturalRows()) {
        if (row.brand == "-") {
            ASSERT_EQ(row.canX, row.newX);
        }
    }
}

} // namespace
} // namespace vantorel::sample::test
