#include "designation/designation_decoder.h"
#include "designation/designation_facts.h"

#include <gtest/gtest.h>

namespace vantorel::designation {
namespace {

// Every size each series is made in decodes from its current form to its own size, and back from
// its old form where it has one: the rules and the dimension plans agree for the whole
// catalogue's range, not only for the sizes named in other tests.
TEST(DesignationFacts, EverySizeOfEverySeriesReadsBackFromBothForms)
{
    const DesignationFacts& facts = designationFacts();
    std::size_t sizes = 0, oldForms = 0;
    for (const SeriesFacts& series : facts.series)
        for (const std::vector<SizeFacts>* table : series.tables)
            for (const SizeFacts& size : *table) {
                if (!series.madeWith(size.d))
                    continue;
                const std::string written = series.head + size.code;
                const DecodedDesignation decoded = decodeDesignation(written);
                SCOPED_TRACE(series.id + " " + written);
                ASSERT_TRUE(decoded.recognised);
                EXPECT_EQ(decoded.designation, written);
                EXPECT_EQ(decoded.type, series.type->leixing);
                EXPECT_EQ(decoded.inner, size.d);
                EXPECT_EQ(decoded.outer, size.D);
                EXPECT_EQ(decoded.thickness, size.B);
                ++sizes;
                if (!decoded.old)
                    continue;
                // An old number that is also a current designation (old 6204, the angular contact
                // 7204, is today's deep groove 6204) reads as the current one.
                const DecodedDesignation fromOld = decodeDesignation(*decoded.old);
                if (fromOld.designation == *decoded.old)
                    continue;
                EXPECT_EQ(fromOld.designation, written) << "from " << *decoded.old;
                EXPECT_EQ(fromOld.old, decoded.old);
                ++oldForms;
            }
    EXPECT_GT(sizes, 1000u);
    EXPECT_GT(oldForms, 500u);
}

// Each option the current system writes reads back as itself after a size of its type.
TEST(DesignationFacts, EveryCurrentSystemCodeReadsBackAsItsOption)
{
    const DesignationFacts& facts = designationFacts();
    for (const auto& [key, type] : facts.types) {
        std::string basic;
        for (const SeriesFacts& series : facts.series)
            for (const SizeFacts& size : *series.tables.front())
                if (basic.empty() && series.type == &type && series.madeWith(size.d))
                    basic = series.head + size.code;
        ASSERT_FALSE(basic.empty()) << key;
        for (const OptionFacts& option : type.options) {
            if (!option.gbWrites || option.gbText.empty())
                continue;
            const std::string text = basic + (option.gbText[0] == '-' ? "" : "/") + option.gbText;
            const DecodedDesignation decoded = decodeDesignation(text);
            SCOPED_TRACE(text);
            ASSERT_TRUE(decoded.recognised);
            EXPECT_TRUE(decoded.unknown.empty());
            ASSERT_FALSE(decoded.parts.empty());
            EXPECT_EQ(decoded.parts.back().kind, PartKind::suffix);
            EXPECT_EQ(decoded.maker, std::nullopt);
        }
    }
}

TEST(DesignationFacts, NameTheMakersWhoseStyleIsTheirOwn)
{
    const DesignationFacts& facts = designationFacts();
    EXPECT_EQ(facts.makerOfStyle.at("skf"), "SKF");
    EXPECT_EQ(facts.makerOfStyle.at("skf_precision"), "SKF");
    EXPECT_EQ(facts.makerOfStyle.at("nsk"), "NSK");
    EXPECT_FALSE(facts.makerOfStyle.count("gb"));
    EXPECT_FALSE(facts.makerOfStyle.count("plain"));
}

} // namespace
} // namespace vantorel::designation
