#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"
#include "tests/support/pg_test_server.h"
#include "tests/support/server_catalogue_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace vantorel {
namespace {

// Rows whose comparison differs between engines that fold case differently, escape in LIKE, trim or
// convert: the server must treat each of them as the file does.
std::vector<CatalogueRow> comparedRows()
{
    auto rows = test::smallCatalogueRows();
    const auto add = [&](std::string model, std::string brand, std::string inner = "20") {
        rows.push_back({model, model, "", inner, "47", "14", brand, "", "深沟球轴承"});
    };
    add("62\\5", "SKF");  // a backslash, which is an escape in LIKE by default elsewhere
    add("62\\%Z", "SKF"); // a backslash before a percent sign
    add("ÄBC-2", "Ä");    // non-ASCII capitals stay as they are
    add("äbc-2", "ä");
    add("６２０４", "ＳＫＦ"); // full-width forms are other characters
    add("6204 ", "skf");       // a trailing space is part of the value
    add("İ-1", "ı");           // dotted and dotless i
    add("STRASSE", "ß");
    add("Σ-1", "σ");
    add("", "EMPTY", "");
    add("6_04", "Nsk");
    // Sizes as people write them, for the search by measured size; the cells are text either way.
    add("NEAR-1", "SKF", "19.97");
    add("NEAR-2", "skf", "２０．０２");
    add("NEAR-3", "FAG", "20,3");
    add("NEAR-4", "NSK", "20 mm"); // not a number: never within reach of an inner diameter
    add("NEAR-5", "SKF", "-20");
    return rows;
}

struct OutcomeCase {
    const char* name;
    SearchCriteria criteria;
    ModelMatching matching = ModelMatching::AsStored;
};

void PrintTo(const OutcomeCase& param, std::ostream* out)
{
    *out << param.name;
}

SearchCriteria model(std::string number, std::string kind = "新型号")
{
    SearchCriteria criteria;
    criteria.modelNumber = std::move(number);
    criteria.modelKind = std::move(kind);
    return criteria;
}

SearchCriteria withBrand(SearchCriteria criteria, std::string brand)
{
    criteria.brand = std::move(brand);
    return criteria;
}

SearchCriteria sized(std::string inner, std::string outer, std::string thickness)
{
    SearchCriteria criteria;
    criteria.innerDiameter = std::move(inner);
    criteria.outerDiameter = std::move(outer);
    criteria.thickness = std::move(thickness);
    return criteria;
}

std::vector<CatalogueRow> rowsOf(const ResultSet& result)
{
    std::vector<CatalogueRow> rows;
    for (std::size_t i = 0; i < result.count(); ++i)
        rows.push_back(result.row(i));
    return rows;
}

std::vector<CatalogueRow> sorted(std::vector<CatalogueRow> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// One server and one file with the same rows, for the whole table of searches.
class SameRows : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!test::PgTestServer::binaries())
            return;
        server_ = new test::PgTestServer;
        folder_ = new test::TempFolder;
        test::pushRows(*server_, comparedRows());
        test::buildCatalogue(*folder_ / "db1.lcz", comparedRows());
    }
    static void TearDownTestSuite()
    {
        delete server_;
        delete folder_;
        server_ = nullptr;
        folder_ = nullptr;
    }

    static test::PgTestServer* server_;
    static test::TempFolder* folder_;
};

test::PgTestServer* SameRows::server_ = nullptr;
test::TempFolder* SameRows::folder_ = nullptr;

class SameOutcome : public SameRows, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(SameOutcome, OnTheServerAsInTheFile)
{
    VANTOREL_SKIP_WITHOUT_POSTGRESQL();
    CatalogueStore file(*folder_ / "db1.lcz", test::kTestPassword);
    CatalogueStore server(test::serverAddress(*server_));
    const auto expected = searchCatalogue(GetParam().criteria, file, GetParam().matching);
    const auto actual = searchCatalogue(GetParam().criteria, server, GetParam().matching);
    ASSERT_TRUE(expected.ok()) << expected.error().message();
    ASSERT_TRUE(actual.ok()) << actual.error().message();

    EXPECT_EQ(actual->status, expected->status);
    ASSERT_EQ(actual->exact.has_value(), expected->exact.has_value());
    if (expected->exact) {
        EXPECT_EQ(actual->exact->count(), expected->exact->count());
        EXPECT_EQ(sorted(rowsOf(*actual->exact)), sorted(rowsOf(*expected->exact)));
    }
    EXPECT_EQ(sorted(rowsOf(actual->fuzzy)), sorted(rowsOf(expected->fuzzy)));
    // The server gives rows in the order they were loaded.
    const auto loaded = rowsOf(actual->fuzzy);
    EXPECT_TRUE(std::is_sorted(loaded.begin(), loaded.end(), [all = comparedRows()](const auto& a, const auto& b) {
        return std::find(all.begin(), all.end(), a) < std::find(all.begin(), all.end(), b);
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, SameOutcome,
    testing::Values(
        OutcomeCase{"FullList", {}}, OutcomeCase{"ExactAndPrefix", model("6204-2RS")},
        OutcomeCase{"AsciiCaseFolded", model("6204-2rs")}, OutcomeCase{"ShortPrefix", model("62")},
        OutcomeCase{"PercentIsWildcard", model("6%4")}, OutcomeCase{"UnderscoreIsWildcard", model("6_04")},
        OutcomeCase{"BackslashIsOrdinary", model("62\\")}, OutcomeCase{"BackslashBeforePercent", model("62\\%")},
        OutcomeCase{"BackslashBeforeUnderscore", model("62\\_")}, OutcomeCase{"NonAsciiCapitalNotFolded", model("äBC")},
        OutcomeCase{"NonAsciiExact", model("ÄBC-2")}, OutcomeCase{"FullWidthIsOtherText", model("６２")},
        OutcomeCase{"TrailingSpaceCounts", model("6204 ")}, OutcomeCase{"DottedCapitalI", model("i-1")},
        OutcomeCase{"SharpS", model("strasse")}, OutcomeCase{"Sigma", model("σ-1")},
        OutcomeCase{"Apostrophe", model("O'BRIEN")}, OutcomeCase{"LineBreak", model("MULTI\nLINE", "参照型号")},
        OutcomeCase{"ReferenceKind", model("nu206", "参照型号")}, OutcomeCase{"OldKind", model("1802", "旧型号")},
        OutcomeCase{"KindNamingNoColumn", model("6204", "型号")},
        OutcomeCase{"BrandFolded", withBrand(model("6204"), "skf")}, OutcomeCase{"BrandNonAscii", withBrand({}, "ä")},
        OutcomeCase{"BrandFullWidth", withBrand({}, "ｓｋｆ")}, OutcomeCase{"Dimensions", sized("20", "47", "14")},
        OutcomeCase{"DimensionWithSpace", sized(" 10", "", "")}, OutcomeCase{"DecimalAsText", sized("", "", "16.250")},
        OutcomeCase{"NothingFound", model("ZZZ-NONE")}, OutcomeCase{"OnlyWildcards", model("%_%")},
        OutcomeCase{"NotUtf8", model("62\xff")},
        // Tolerant model numbers: the keys pushed with the rows answer as the file's bearing_key does.
        OutcomeCase{"TolerantSeparatorsAndCase", model("6204 2rs"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantFullWidth", model("６２０４－２ｒｓ"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantShortPrefix", model("6-2"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantPercentIsLiteral", model("62\\%"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantUnderscoreIsLiteral", model("6_0"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantBackslash", model("62\\"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantNonAsciiNotFolded", model("äbc2"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantReferenceKind", model("NU 206", "参照型号"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantOldKind", model("18-02", "旧型号"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantWithBrand", withBrand(model("62042rs"), "skf"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantNothingFound", model("ZZZ NONE"), ModelMatching::Tolerant},
        OutcomeCase{"TolerantOnlySeparators", model(" - / ."), ModelMatching::Tolerant},
        OutcomeCase{"TolerantNotUtf8", model("62\xff"), ModelMatching::Tolerant}),
    [](const auto& row) { return std::string(row.param.name); });

struct NearCase {
    const char* name;
    MeasuredQuery query;
};

void PrintTo(const NearCase& param, std::ostream* out)
{
    *out << param.name;
}

MeasuredQuery measured(std::optional<double> inner, std::optional<double> outer = {},
                       std::optional<double> thickness = {})
{
    const auto units = [](std::optional<double> mm) -> std::optional<LengthUnits> {
        if (!mm)
            return std::nullopt;
        return static_cast<LengthUnits>(*mm * kUnitsPerMillimetre + 0.5);
    };
    MeasuredQuery query;
    query.inner = units(inner);
    query.outer = units(outer);
    query.thickness = units(thickness);
    return query;
}

MeasuredQuery with(MeasuredQuery query, const std::function<void(MeasuredQuery&)>& change)
{
    change(query);
    return query;
}

class SameNearest : public SameRows, public testing::WithParamInterface<NearCase> {};

TEST_P(SameNearest, OnTheServerAsInTheFile)
{
    VANTOREL_SKIP_WITHOUT_POSTGRESQL();
    CatalogueStore file(*folder_ / "db1.lcz", test::kTestPassword);
    CatalogueStore server(test::serverAddress(*server_));
    const auto expected = file.findNear(GetParam().query);
    const auto actual = server.findNear(GetParam().query);
    ASSERT_TRUE(expected.ok()) << expected.error().message();
    ASSERT_TRUE(actual.ok()) << actual.error().message();

    EXPECT_EQ(actual->count, expected->count);
    EXPECT_EQ(actual->distances, expected->distances);
    // Nearest first, equally near ones in catalogue order: the same order on both.
    EXPECT_EQ(rowsOf(actual->rows), rowsOf(expected->rows));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, SameNearest,
    testing::Values(NearCase{"InnerOnly", measured(20)}, NearCase{"AllThree", measured(20, 47, 14)},
                    NearCase{"ZeroTolerance", with(measured(20), [](auto& q) { q.tolerance = 0; })},
                    NearCase{"WideTolerance",
                             with(measured(20), [](auto& q) { q.tolerance = 5 * kUnitsPerMillimetre; })},
                    NearCase{"LimitKeepsTheNearest", with(measured(20, 47), [](auto& q) { q.limit = 3; })},
                    NearCase{"BrandFolded", with(measured(20), [](auto& q) { q.brand = "skf"; })},
                    NearCase{"BrandNonAscii", with(measured({}, 47), [](auto& q) { q.brand = "ä"; })},
                    NearCase{"BrandUnknown", with(measured(20), [](auto& q) { q.brand = "NOBODY"; })},
                    NearCase{"TypeGiven", with(measured({}, {}, 16.25), [](auto& q) { q.type = "圆锥滚子轴承"; })},
                    NearCase{"DecimalThickness", measured({}, {}, 16.2)}, NearCase{"OuterOnly", measured({}, 30)},
                    NearCase{"NothingWithin", measured(999)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SameRows, FullListInLoadOrderWithEveryColumn)
{
    VANTOREL_SKIP_WITHOUT_POSTGRESQL();
    CatalogueStore server(test::serverAddress(*server_));
    const auto result = server.run(fullListQuery());
    ASSERT_TRUE(result.ok()) << result.error().message();
    EXPECT_EQ(rowsOf(result.value()), comparedRows());
}

TEST_F(SameRows, InfoGivesTheRowsAndTheIndexes)
{
    VANTOREL_SKIP_WITHOUT_POSTGRESQL();
    CatalogueStore server(test::serverAddress(*server_));
    const auto summary = server.summary();
    ASSERT_TRUE(summary.ok()) << summary.error().message();
    EXPECT_EQ(summary->format, CatalogueFormat::Server);
    EXPECT_EQ(summary->rows, comparedRows().size());
    EXPECT_THAT(summary->indexes, testing::Contains(testing::HasSubstr("bearing_new_x: CREATE INDEX")));
}

} // namespace
} // namespace vantorel
