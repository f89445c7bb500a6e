#include "catalogue/jet/jet_password.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "jet_fixtures.h"

namespace vantorel {
namespace {

std::string headerOf(const char* fixture)
{
    return test::fileBytes(test::jetFixture(fixture), 4096);
}

struct PasswordCase {
    const char* name;
    const char* file;
    const char* password;
    bool matches;
};

void PrintTo(const PasswordCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.file << ")";
}

class Jet4Password : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(Jet4Password, MatchesOnlyTheExactPassword)
{
    VANTOREL_SKIP_WITHOUT_FIXTURE(test::jetFixture(GetParam().file));
    EXPECT_EQ(jet4PasswordMatches(headerOf(GetParam().file), GetParam().password), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Jet4Password,
    ::testing::Values(PasswordCase{"V2000Right", "V2000_with-password.mdb", "password", true},
                      PasswordCase{"V2000CapitalFirst", "V2000_with-password.mdb", "Password", false},
                      PasswordCase{"V2000Upper", "V2000_with-password.mdb", "PASSWORD", false},
                      PasswordCase{"V2000Wrong", "V2000_with-password.mdb", "wrong", false},
                      PasswordCase{"V2000Empty", "V2000_with-password.mdb", "", false},
                      PasswordCase{"V2000Prefix", "V2000_with-password.mdb", "passwor", false},
                      PasswordCase{"V2000TrailingSpace", "V2000_with-password.mdb", "password ", false},
                      PasswordCase{"V2003Right", "V2003_with-password.mdb", "password", true},
                      PasswordCase{"V2003CapitalFirst", "V2003_with-password.mdb", "Password", false},
                      PasswordCase{"V2003Wrong", "V2003_with-password.mdb", "wrong", false},
                      PasswordCase{"V2003Empty", "V2003_with-password.mdb", "", false},
                      PasswordCase{"NoPasswordEmpty", "V2000_no-password.mdb", "", true},
                      PasswordCase{"NoPasswordGiven", "V2000_no-password.mdb", "password", false},
                      PasswordCase{"NoPasswordSpace", "V2000_no-password.mdb", " ", false},
                      PasswordCase{"TypesEmpty", "V2000_types.mdb", "", true},
                      PasswordCase{"MalformedUtf8", "V2000_with-password.mdb", "passwor\xff", false}),
    test::RowName{});

struct StoredCase {
    const char* name;
    const char* file;
    std::u16string stored;
};

void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.file << ")";
}

class StoredJet4Password : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredJet4Password, DecodesTheHeader)
{
    VANTOREL_SKIP_WITHOUT_FIXTURE(test::jetFixture(GetParam().file));
    const auto stored = storedJet4Password(headerOf(GetParam().file), GetParam().file);
    ASSERT_TRUE(stored.ok()) << stored.error().detail;
    EXPECT_EQ(stored.value(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StoredJet4Password,
                         ::testing::Values(StoredCase{"V2000Protected", "V2000_with-password.mdb", u"password"},
                                           StoredCase{"V2003Protected", "V2003_with-password.mdb", u"password"},
                                           StoredCase{"V2000Open", "V2000_no-password.mdb", u""},
                                           StoredCase{"V2000Empty", "V2000_empty.mdb", u""}),
                         test::RowName{});

struct NotJet4Case {
    const char* name;
    std::string header;
    CatalogueErrorKind kind;
};

std::string randomBytes(std::size_t count)
{
    std::mt19937 generator(20240917);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(byte(generator));
    }
    return bytes;
}

std::string jetHeaderStart(char version)
{
    return std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20) + version;
}

class StoredJet4PasswordRefuses : public ::testing::TestWithParam<NotJet4Case> {};

TEST_P(StoredJet4PasswordRefuses, WhatIsNoJet4Header)
{
    const auto stored = storedJet4Password(GetParam().header, "some.mdb");
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().kind, GetParam().kind);
    EXPECT_EQ(stored.error().file, "some.mdb");
    EXPECT_FALSE(jet4PasswordMatches(GetParam().header, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Synthetic, StoredJet4PasswordRefuses,
    ::testing::Values(
        NotJet4Case{"Empty", "", CatalogueErrorKind::NotACatalogue},
        NotJet4Case{"FewBytes", "Standard", CatalogueErrorKind::NotACatalogue},
        NotJet4Case{"RandomPage", randomBytes(4096), CatalogueErrorKind::NotACatalogue},
        NotJet4Case{"Jet4CutInPassword", jetHeaderStart(1) + std::string(60, '\0'), CatalogueErrorKind::NotACatalogue},
        NotJet4Case{"Jet3", jetHeaderStart(0) + std::string(4075, '\0'), CatalogueErrorKind::UnsupportedJet},
        NotJet4Case{"Ace", std::string("\x00\x01\x00\x00Standard ACE DB\x00\x03", 21) + std::string(4075, '\0'),
                    CatalogueErrorKind::UnsupportedJet}),
    test::RowName{});

// Damaged creation dates change the mask: the decoding must stay in bounds and defined, and the old
// password must no longer match. The XOR patterns flip the stored date's sign/exponent bytes, which
// the header's RC4 layer passes through unchanged in position.
struct DamagedDateCase {
    const char* name;
    std::vector<std::pair<std::size_t, unsigned char>> flips;
};

void PrintTo(const DamagedDateCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedCreationDate : public ::testing::TestWithParam<DamagedDateCase> {};

TEST_P(DamagedCreationDate, DecodesSafely)
{
    VANTOREL_SKIP_WITHOUT_FIXTURE(test::jetFixture("V2000_with-password.mdb"));
    std::string header = headerOf("V2000_with-password.mdb");
    for (const auto& [offset, flip] : GetParam().flips) {
        header[offset] = static_cast<char>(static_cast<unsigned char>(header[offset]) ^ flip);
    }
    const auto stored = storedJet4Password(header, "damaged.mdb");
    ASSERT_TRUE(stored.ok());
    EXPECT_LE(stored.value().size(), 20u);
    EXPECT_NE(stored.value(), u"password");
    EXPECT_FALSE(jet4PasswordMatches(header, "password"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedCreationDate,
                         ::testing::Values(DamagedDateCase{"HugeDate", {{0x79, 0x3f}}},
                                           DamagedDateCase{"NotANumber", {{0x79, 0x3f}, {0x78, 0x10}}},
                                           DamagedDateCase{"NegativeDate", {{0x79, 0x80}}}),
                         test::RowName{});

} // namespace
} // namespace vantorel
