// The designation decoder and the sample catalogue share their facts: every row's 新型号 and 旧型号
// decode to the row's own bearing.
#include "catalogue_fixture.h"
#include "designation/designation_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace vantorel::sample::test {
namespace {

std::string millimetres(const std::optional<double>& value)
{
    if (!value)
        return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%g", *value);
    return text;
}

std::string millimetres(const std::string& cell)
{
    return millimetres(std::stod(cell));
}

TEST(DecodedRows, EveryNewNumberIsItsRowsBearing)
{
    std::size_t rows = 0;
    for (const StoredRow& row : naturalRows()) {
        const auto decoded = designation::decodeDesignation(row.newX);
        SCOPED_TRACE(row.canX + " " + row.brand + " " + row.newX);
        ASSERT_TRUE(decoded.recognised);
        EXPECT_TRUE(decoded.unknown.empty());
        EXPECT_EQ(decoded.designation, row.newX);
        EXPECT_EQ(decoded.type, row.leixing);
        EXPECT_EQ(millimetres(decoded.inner), millimetres(row.d));
        EXPECT_EQ(millimetres(decoded.outer), millimetres(row.D));
        EXPECT_EQ(millimetres(decoded.thickness), millimetres(row.B));
        if (!row.oldX.empty())
            EXPECT_EQ(decoded.old, row.oldX);
        ++rows;
    }
    EXPECT_GT(rows, 100000u);
}

// An old number that is today's designation of another bearing (old 32206 is NU206, 32206 a tapered
// roller bearing now) reads as today's.
TEST(DecodedRows, EveryOldNumberIsItsRowsBearing)
{
    std::size_t rows = 0;
    for (const StoredRow& row : naturalRows()) {
        if (row.oldX.empty())
            continue;
        const auto decoded = designation::decodeDesignation(row.oldX);
        SCOPED_TRACE(row.newX + " " + row.oldX);
        ASSERT_TRUE(decoded.recognised);
        if (decoded.designation == row.oldX)
            continue;
        EXPECT_EQ(decoded.designation, row.newX);
        EXPECT_EQ(decoded.old, row.oldX);
        ++rows;
    }
    EXPECT_GT(rows, 10000u);
}

} // namespace
} // namespace vantorel::sample::test
