#include "catalogue/catalogue_query.h"
#include "catalogue/catalogue_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"
#include "window_decisions/export_columns.h"
#include "window_decisions/tab_separated_text.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(ResultExportColumns, AreTheShownColumnsUnderTheGridCaptionsAndWidths)
{
    const auto columns = resultExportColumns();
    const std::vector<std::tuple<Column, std::string, double>> expected{
        {CanX, "参照型号", 13}, {NewX, "新型号", 13}, {OldX, "旧型号", 13},  {NeiJin, "内径", 8},
        {WaiJin, "外径", 8},    {Houdu, "厚度", 8},   {Pingpai, "品牌", 10}, {Cont, "描述", 20},
    };
    ASSERT_EQ(columns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(columns[i].column, std::get<0>(expected[i]));
        EXPECT_EQ(columns[i].caption, std::get<1>(expected[i]));
        EXPECT_DOUBLE_EQ(columns[i].width, std::get<2>(expected[i]));
    }
    EXPECT_EQ(exportHeader(columns).front(), "结果");
}

class CopyText : public testing::Test {
protected:
    void SetUp() override
    {
        test::buildCatalogue(folder_ / "db1.lcz",
                             {
                                 {"6204", "6204", "204", "20", "47", "14", "SKF", "深沟球轴承，开式", "深沟球轴承"},
                                 {"A\tB", "6204-2RS", "", "20", "47", "14", "FAG", "two\nlines", "深沟球轴承"},
                                 {"30205", "30205", "7205E", "25", "52", "16.25", "KOYO", "the \"E\" type", "圆锥"},
                             });
        auto rows = store_.run(fullListQuery());
        ASSERT_TRUE(rows.ok());
        rows_ = rows.value();
    }

    test::TempFolder folder_;
    CatalogueStore store_{folder_ / "db1.lcz", test::kTestPassword};
    ResultSet rows_;
};

TEST_F(CopyText, HoldsTheCaptionsThenTheChosenRowsInOrder)
{
    EXPECT_EQ(tabSeparatedText(rows_, {2, 0}), "参照型号\t新型号\t旧型号\t内径\t外径\t厚度\t品牌\t描述\n"
                                               "30205\t30205\t7205E\t25\t52\t16.25\tKOYO\t\"the \"\"E\"\" type\"\n"
                                               "6204\t6204\t204\t20\t47\t14\tSKF\t深沟球轴承，开式\n");
}

TEST_F(CopyText, QuotesCellsThatHoldATabOrALineBreak)
{
    EXPECT_EQ(tabSeparatedText(rows_, {1}), "参照型号\t新型号\t旧型号\t内径\t外径\t厚度\t品牌\t描述\n"
                                            "\"A\tB\"\t6204-2RS\t\t20\t47\t14\tFAG\t\"two\nlines\"\n");
}

TEST_F(CopyText, NoRowsIsTheCaptionLineAlone)
{
    EXPECT_EQ(tabSeparatedText(rows_, {}), "参照型号\t新型号\t旧型号\t内径\t外径\t厚度\t品牌\t描述\n");
}

} // namespace
} // namespace vantorel
