#include "catalogue/catalogue_opener.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/jet_memory_catalogue.h"
#include "catalogue/query_runner.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace vantorel {
namespace {

std::filesystem::path jetFixture(const char* name)
{
    return test::sharedFixturesFolder() / "jet" / name;
}

struct JetOpenCase {
    const char* name;
    const char* fixture;
    std::string password;
    CatalogueErrorKind kind;
};

void PrintTo(const JetOpenCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.fixture << ")";
}

class JetCatalogueOpening : public testing::TestWithParam<JetOpenCase> {};

// A Jet file in the place of db1.lcz is recognised by its bytes, its own password is checked first
// (any length: the 13-character rule is ours), and only then is table `bearing` looked for.
TEST_P(JetCatalogueOpening, ChecksTheFilesOwnPasswordBeforeTheTable)
{
    const auto fixture = jetFixture(GetParam().fixture);
    if (!std::filesystem::exists(fixture))
        GTEST_SKIP() << "third-party Access files are absent: " << fixture;
    test::TempFolder folder;
    std::filesystem::copy_file(fixture, folder / "db1.lcz");
    CatalogueStore store(folder / "db1.lcz", GetParam().password);
    const auto result = store.run(fullListQuery());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, GetParam().kind) << result.error().message();
    EXPECT_THAT(result.error().message(), testing::HasSubstr("db1.lcz"));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, JetCatalogueOpening,
    testing::Values(
        JetOpenCase{"RightPassword2000", "V2000_with-password.mdb", "password", CatalogueErrorKind::NoBearingTable},
        JetOpenCase{"RightPassword2003", "V2003_with-password.mdb", "password", CatalogueErrorKind::NoBearingTable},
        JetOpenCase{"WrongPassword", "V2000_with-password.mdb", "wrong", CatalogueErrorKind::WrongPassword},
        JetOpenCase{"CaseMatters", "V2003_with-password.mdb", "Password", CatalogueErrorKind::WrongPassword},
        JetOpenCase{"EmptyPassword", "V2000_with-password.mdb", "", CatalogueErrorKind::WrongPassword},
        JetOpenCase{"NoPasswordFileEmpty", "V2000_no-password.mdb", "", CatalogueErrorKind::NoBearingTable},
        JetOpenCase{"NoPasswordFileGivenOne", "V2000_no-password.mdb", "password", CatalogueErrorKind::WrongPassword},
        JetOpenCase{"Jet3", "V1997_no-password.mdb", "", CatalogueErrorKind::UnsupportedJet},
        JetOpenCase{"Ace", "V2010_with-password.accdb", "password", CatalogueErrorKind::UnsupportedJet}),
    [](const auto& row) { return std::string(row.param.name); });

// The in-memory copy of a Jet catalogue must answer every query exactly as our own format does.
TEST(JetMemoryCatalogue, AnswersLikeTheSqlCipherCatalogue)
{
    test::TempFolder folder;
    test::buildSmallCatalogue(folder / "db1.lcz");
    auto fromFile = openCatalogue(folder / "db1.lcz", test::kTestPassword);
    auto inMemory = copyIntoMemory(test::smallCatalogueRows(), "memory");
    ASSERT_TRUE(fromFile.ok());
    ASSERT_TRUE(inMemory.ok());

    const std::vector<CatalogueQuery> queries{
        fullListQuery(),
        {{{NewX, Comparison::Equals, "6204-2rs"}}},
        {{{NewX, Comparison::BeginsWith, "6_0%"}}},
        {{{CanX, Comparison::BeginsWith, "nu%"}, {Pingpai, Comparison::Equals, "NSK"}}},
        {{{NeiJin, Comparison::Equals, " 10"}}},
        {{{NewX, Comparison::Equals, "äbc-1"}}},
        {{{Leixing, Comparison::Equals, ""}}},
    };
    for (const auto& query : queries) {
        const auto expected = runQuery(fromFile->connection, query);
        const auto actual = runQuery(inMemory.value(), query);
        ASSERT_TRUE(expected && actual);
        ASSERT_EQ(actual->count(), expected->count());
        for (std::size_t i = 0; i < expected->count(); ++i)
            EXPECT_EQ(actual->row(i), expected->row(i));
    }
}

} // namespace
} // namespace vantorel
