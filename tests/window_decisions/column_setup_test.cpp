// The result grids' columns: captions, widths in twips and the hidden type column.
#include "window_decisions/column_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vantorel {
namespace {

TEST(ColumnSetup, CaptionsWidthsAndTheHiddenTypeColumn)
{
    const std::vector<std::pair<std::string, int>> expected{{"参照型号", 1300}, {"新型号", 1300}, {"旧型号", 1300},
                                                            {"内径", 800},      {"外径", 800},    {"厚度", 800},
                                                            {"品牌", 1000},     {"描述", 2000}};
    const auto& setup = resultColumnSetup();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(setup[i].caption, expected[i].first);
        EXPECT_EQ(setup[i].widthTwips, expected[i].second);
        EXPECT_FALSE(setup[i].visible.has_value());
    }
    EXPECT_FALSE(setup[Leixing].caption.has_value());
    EXPECT_FALSE(setup[Leixing].widthTwips.has_value());
    EXPECT_EQ(setup[Leixing].visible, false);
    EXPECT_EQ(resultColumnCaption(Leixing), "leixing");
}

} // namespace
} // namespace vantorel
