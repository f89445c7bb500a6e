#include "catalogue/jet/access_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "jet_fixtures.h"

namespace vantorel {
namespace {

// A header start as Access writes it: page type 0, the engine's name at 4, the version byte at 0x14.
std::string headerStart(std::string_view engine, char version)
{
    return std::string("\x00\x01\x00\x00", 4) + std::string(engine) + std::string(1, '\0') + version;
}

struct FormatCase {
    const char* name;
    std::string bytes;
    AccessFormat expected;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class DetectAccessFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DetectAccessFormat, ClassifiesTheHeader)
{
    EXPECT_EQ(detectAccessFormat(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Synthetic, DetectAccessFormat,
    ::testing::Values(
        FormatCase{"Empty", "", AccessFormat::NotAccess},
        FormatCase{"CutBeforeVersion", headerStart("Standard Jet DB", 1).substr(0, 20), AccessFormat::NotAccess},
        FormatCase{"Jet3", headerStart("Standard Jet DB", 0), AccessFormat::Jet3},
        FormatCase{"Jet4", headerStart("Standard Jet DB", 1), AccessFormat::Jet4},
        FormatCase{"JetUnknownVersion", headerStart("Standard Jet DB", 2), AccessFormat::NotAccess},
        FormatCase{"Ace2007", headerStart("Standard ACE DB", 2), AccessFormat::Ace},
        FormatCase{"Ace2010", headerStart("Standard ACE DB", 3), AccessFormat::Ace},
        FormatCase{"OtherEngine", headerStart("Standard Jet DC", 1), AccessFormat::NotAccess},
        FormatCase{"MagicAtWrongOffset", "Standard Jet DB" + std::string(10, '\1'), AccessFormat::NotAccess},
        FormatCase{"Text", "SQLite format 3, and then some more bytes", AccessFormat::NotAccess}),
    test::RowName{});

struct FixtureFormat {
    const char* name;
    const char* file;
    AccessFormat expected;
};

void PrintTo(const FixtureFormat& c, std::ostream* out)
{
    *out << c.name << " (" << c.file << ")";
}

class FixtureAccessFormat : public ::testing::TestWithParam<FixtureFormat> {};

TEST_P(FixtureAccessFormat, ClassifiesTheRealFile)
{
    const auto path = test::jetFixture(GetParam().file);
    VANTOREL_SKIP_WITHOUT_FIXTURE(path);
    EXPECT_EQ(detectAccessFormat(test::fileBytes(path, 4096)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureAccessFormat,
                         ::testing::Values(FixtureFormat{"Access97", "V1997_no-password.mdb", AccessFormat::Jet3},
                                           FixtureFormat{"Access2000", "V2000_no-password.mdb", AccessFormat::Jet4},
                                           FixtureFormat{"Access2003", "V2003_with-password.mdb", AccessFormat::Jet4},
                                           FixtureFormat{"Access2010", "V2010_with-password.accdb", AccessFormat::Ace}),
                         test::RowName{});

} // namespace
} // namespace vantorel
