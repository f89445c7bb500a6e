#include "catalogue/jet/jet_catalogue_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "jet_fixtures.h"

namespace vantorel {
namespace {

// ----- Table1 of the password fixtures: ID Long Integer, Data Text; rows 1 One, 2 Two, 3 Three.

struct Table1Case {
    const char* name;
    const char* file;
    const char* password;
    std::string table;
    std::map<Column, std::string> columnMap;
};

// Each mapped catalogue column holds ID or Data of the row, whichever it is mapped to.
std::vector<CatalogueRow> expectedTable1(const std::map<Column, std::string>& columnMap)
{
    const std::vector<std::pair<std::string, std::string>> stored{{"1", "One"}, {"2", "Two"}, {"3", "Three"}};
    std::vector<CatalogueRow> rows;
    for (const auto& [id, data] : stored) {
        CatalogueRow& row = rows.emplace_back();
        for (const auto& [target, source] : columnMap) {
            row[target] = source == "ID" || source == "id" ? id : data;
        }
    }
    return rows;
}

class ReadTable1 : public ::testing::TestWithParam<Table1Case> {};

TEST_P(ReadTable1, ReadsMappedColumnsInStoredOrder)
{
    const auto path = test::jetFixture(GetParam().file);
    VANTOREL_SKIP_WITHOUT_FIXTURE(path);
    std::vector<std::size_t> progress;
    JetReadOptions options{GetParam().table, GetParam().columnMap, [&](std::size_t rows) { progress.push_back(rows); }};

    const auto rows = readJetCatalogue(path, GetParam().password, options);

    ASSERT_TRUE(rows.ok()) << rows.error().detail;
    EXPECT_EQ(rows.value(), expectedTable1(GetParam().columnMap));
    EXPECT_EQ(progress, std::vector<std::size_t>{3});
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadTable1,
    ::testing::Values(
        Table1Case{"V2000Protected", "V2000_with-password.mdb", "password", "Table1", {{NewX, "Data"}, {CanX, "ID"}}},
        Table1Case{"V2003Protected", "V2003_with-password.mdb", "password", "Table1", {{NewX, "Data"}, {CanX, "ID"}}},
        Table1Case{"V2000Open", "V2000_no-password.mdb", "", "Table1", {{NewX, "Data"}, {CanX, "ID"}}},
        Table1Case{"NamesInOtherCase", "V2000_no-password.mdb", "", "TABLE1", {{NewX, "data"}, {CanX, "id"}}},
        Table1Case{"OneSourceTwice",
                   "V2000_no-password.mdb",
                   "",
                   "Table1",
                   {{NewX, "Data"}, {Cont, "Data"}, {Leixing, "ID"}}}),
    test::RowName{});

// ----- Table1 of V2000_types.mdb: one column of each type, read as Access shows them.

const std::map<Column, std::string> kTypesMap{{CanX, "A"},  {NewX, "B"},    {OldX, "C"}, {NeiJin, "D"}, {WaiJin, "E"},
                                              {Houdu, "F"}, {Pingpai, "G"}, {Cont, "H"}, {Leixing, "I"}};
// Text(50), Text(100), Byte, Integer, Long Integer, Double, Date/Time, Currency, Yes/No.
const CatalogueRow kTypesFirstRow{"abcdefg", "hijklmnop", "2",   "222", "333333333",
                                  "444.555", "9/21/1974", "3.5", "True"};
const CatalogueRow kTypesSecondRow{"a", "b", "0", "0", "0", "0", "12/12/1981", "0", "False"};

TEST(ReadTypes, WritesEachTypeAsAccessShowsIt)
{
    const auto path = test::jetFixture("V2000_types.mdb");
    VANTOREL_SKIP_WITHOUT_FIXTURE(path);
    const auto rows = readJetCatalogue(path, "", {"Table1", kTypesMap, {}});
    ASSERT_TRUE(rows.ok()) << rows.error().detail;
    EXPECT_EQ(rows.value(), (std::vector<CatalogueRow>{kTypesFirstRow, kTypesSecondRow}));
}

// Copies of V2000_types.mdb with the first row's stored bytes changed in place, for values the
// fixtures lack. That row's data page ends with it, and so with its null mask (bit i: column i).
struct PatchCase {
    const char* name;
    std::function<void(std::string&)> patch;
    CatalogueRow firstRow;
};

void PrintTo(const PatchCase& c, std::ostream* out)
{
    *out << c.name;
}

void replaceFirst(std::string& bytes, const std::string& from, const std::string& to)
{
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, to.size(), to);
}

void clearNullMaskBits(std::string& bytes, std::initializer_list<int> columns)
{
    const auto at = bytes.find("\xff\xfe"
                               "abcdefg");
    ASSERT_NE(at, std::string::npos);
    const std::size_t maskEnd = (at / 4096 + 1) * 4096;
    for (const int column : columns) {
        char& maskByte = bytes[maskEnd - 2 + static_cast<std::size_t>(column / 8)];
        maskByte = static_cast<char>(maskByte & ~(1 << (column % 8)));
    }
}

CatalogueRow firstRowWith(std::initializer_list<std::pair<Column, std::string>> changes)
{
    CatalogueRow row = kTypesFirstRow;
    for (const auto& [column, text] : changes) {
        row[column] = text;
    }
    return row;
}

const std::string kUtf16Hijklmnop{"h\0i\0j\0k\0l\0m\0n\0o\0p\0", 18};

class ReadPatchedTypes : public ::testing::TestWithParam<PatchCase> {};

TEST_P(ReadPatchedTypes, DecodesTheStoredValue)
{
    const auto source = test::jetFixture("V2000_types.mdb");
    VANTOREL_SKIP_WITHOUT_FIXTURE(source);
    std::string bytes = test::fileBytes(source);
    GetParam().patch(bytes);
    const test::ScratchFile copy("types.mdb", bytes);

    const auto rows = readJetCatalogue(copy.path(), "", {"Table1", kTypesMap, {}});

    ASSERT_TRUE(rows.ok()) << rows.error().detail;
    ASSERT_EQ(rows.value().size(), 2u);
    EXPECT_EQ(rows.value()[0], GetParam().firstRow);
    EXPECT_EQ(rows.value()[1], kTypesSecondRow);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadPatchedTypes,
    ::testing::Values(
        PatchCase{"NullsAndNo",
                  [](std::string& b) {
                      clearNullMaskBits(b, {1, 3, 5, 8});
                  },
                  firstRowWith({{NewX, ""}, {NeiJin, ""}, {Houdu, ""}, {Leixing, "False"}})},
        PatchCase{"LatinInCompressedText",
                  [](std::string& b) {
                      replaceFirst(b,
                                   "\xff\xfe"
                                   "abcdefg",
                                   "\xff\xfe"
                                   "\xe9");
                  },
                  firstRowWith({{CanX, "\xc3\xa9"
                                       "bcdefg"}})},
        PatchCase{"ChineseInUnicodeText", [](std::string& b) { replaceFirst(b, kUtf16Hijklmnop, "\x74\x8f"); },
                  firstRowWith({{NewX, "\xe8\xbd\xb4"
                                       "ijklmnop"}})},
        PatchCase{"BeyondBmpInUnicodeText",
                  [](std::string& b) { replaceFirst(b, kUtf16Hijklmnop, std::string("\x3d\xd8\x00\xde", 4)); },
                  firstRowWith({{NewX, "\xf0\x9f\x98\x80"
                                       "jklmnop"}})}),
    test::RowName{});

// libmdb would convert to whatever MDBICONV names; the reader always gives UTF-8.
TEST(ReadPatchedTypes, IgnoresMdbIconvInTheEnvironment)
{
    const auto source = test::jetFixture("V2000_types.mdb");
    VANTOREL_SKIP_WITHOUT_FIXTURE(source);
    std::string bytes = test::fileBytes(source);
    replaceFirst(bytes,
                 "\xff\xfe"
                 "abcdefg",
                 "\xff\xfe"
                 "\xe9");
    const test::ScratchFile copy("types.mdb", bytes);

    ::setenv("MDBICONV", "ISO-8859-1", 1);
    const auto rows = readJetCatalogue(copy.path(), "", {"Table1", kTypesMap, {}});
    ::unsetenv("MDBICONV");

    ASSERT_TRUE(rows.ok()) << rows.error().detail;
    EXPECT_EQ(rows.value().front()[CanX], "\xc3\xa9"
                                          "bcdefg");
}

// ----- Failures, each as its own kind, in the documented order, silent, never naming the password.

struct FailureCase {
    const char* name;
    const char* fixture; // the file read, or the source of the scratch file
    std::function<std::string(const std::string& fixtureBytes)> scratch; // when set, read a file of these bytes
    const char* password;
    JetReadOptions options;
    CatalogueErrorKind kind;
    const char* detail; // part of the error's detail
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.fixture << ")";
}

const JetReadOptions kTable1Options{"Table1", {{NewX, "Data"}, {CanX, "ID"}}, {}};

// V2000_types.mdb with the row that holds Table1's page usage map cut to one byte, too short to say
// which pages hold the table; libmdb would read past it. Table1's definition is page 24, whose bytes
// 55-58 point (page << 8 | row, here row 0) at that row; the row's start offset is at 14 on its page.
std::string withShortUsageMap(std::string bytes)
{
    std::uint32_t pointer = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        pointer |= std::uint32_t{static_cast<unsigned char>(bytes.at(24 * 4096 + 55 + i))} << (8 * i);
    }
    const std::size_t rowStart = (pointer >> 8) * 4096 + 14 + 2 * (pointer & 0xff);
    bytes.at(rowStart) = '\xff'; // 0x0fff: one byte before the page end
    bytes.at(rowStart + 1) = '\x0f';
    return bytes;
}

class ReadFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReadFailure, ReportsTheCause)
{
    const FailureCase& failure = GetParam();
    std::optional<test::ScratchFile> scratch;
    std::filesystem::path path;
    if (failure.fixture != nullptr) {
        path = test::jetFixture(failure.fixture);
        VANTOREL_SKIP_WITHOUT_FIXTURE(path);
    }
    if (failure.scratch) {
        scratch.emplace("catalogue.mdb", failure.scratch(path.empty() ? std::string() : test::fileBytes(path)));
        path = scratch->path();
    }

    ::testing::internal::CaptureStderr();
    const auto rows = readJetCatalogue(path, failure.password, failure.options);
    const std::string printed = ::testing::internal::GetCapturedStderr();

    ASSERT_FALSE(rows.ok());
    EXPECT_EQ(rows.error().kind, failure.kind);
    EXPECT_EQ(rows.error().file, path.string());
    EXPECT_NE(rows.error().detail.find(failure.detail), std::string::npos) << rows.error().detail;
    if (*failure.password != '\0') {
        EXPECT_EQ(rows.error().detail.find(failure.password), std::string::npos);
    }
    EXPECT_EQ(printed, "");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadFailure,
    ::testing::Values(
        FailureCase{"NotAccess",
                    nullptr,
                    [](const std::string&) { return std::string(5000, 'x'); },
                    "",
                    {},
                    CatalogueErrorKind::NotACatalogue,
                    "header"},
        FailureCase{"Jet3", "V1997_no-password.mdb", {}, "", {}, CatalogueErrorKind::UnsupportedJet, "Jet 3"},
        FailureCase{"Ace", "V2010_with-password.accdb", {}, "password", {}, CatalogueErrorKind::UnsupportedJet, "ACE"},
        FailureCase{"CutHeader",
                    "V2000_no-password.mdb",
                    [](const std::string& b) { return b.substr(0, 1000); },
                    "",
                    {},
                    CatalogueErrorKind::NotACatalogue,
                    "cut short"},
        FailureCase{"WrongPassword",
                    "V2000_with-password.mdb",
                    {},
                    "s3cret-guess",
                    kTable1Options,
                    CatalogueErrorKind::WrongPassword,
                    "password"},
        FailureCase{"CaseChangedPassword",
                    "V2000_with-password.mdb",
                    {},
                    "Password",
                    kTable1Options,
                    CatalogueErrorKind::WrongPassword,
                    "password"},
        FailureCase{"EmptyPassword",
                    "V2003_with-password.mdb",
                    {},
                    "",
                    kTable1Options,
                    CatalogueErrorKind::WrongPassword,
                    "password"},
        FailureCase{"PasswordOnOpenFile",
                    "V2000_no-password.mdb",
                    {},
                    "s3cret-guess",
                    kTable1Options,
                    CatalogueErrorKind::WrongPassword,
                    "password"},
        FailureCase{"PasswordBeforeTable",
                    "V2003_with-password.mdb",
                    {},
                    "wrong",
                    {"Nope", {}, {}},
                    CatalogueErrorKind::WrongPassword,
                    "password"},
        FailureCase{"DamagedSystemPages",
                    "V2000_no-password.mdb",
                    [](const std::string& b) { return b.substr(0, 2 * 4096); },
                    "",
                    {},
                    CatalogueErrorKind::QueryFailed,
                    "system tables"},
        FailureCase{"ShortUsageMap",
                    "V2000_types.mdb",
                    withShortUsageMap,
                    "",
                    {"Table1", kTypesMap, {}},
                    CatalogueErrorKind::QueryFailed,
                    "table Table1"},
        FailureCase{"EmptyDatabase", "V2000_empty.mdb", {}, "", {}, CatalogueErrorKind::NoBearingTable, "bearing"},
        FailureCase{
            "NoBearingTable", "V2000_no-password.mdb", {}, "", {}, CatalogueErrorKind::NoBearingTable, "bearing"},
        FailureCase{"NamedTableAbsent",
                    "V2000_with-password.mdb",
                    {},
                    "password",
                    {"Table9", {}, {}},
                    CatalogueErrorKind::NoBearingTable,
                    "Table9"},
        FailureCase{"CatalogueColumnsAbsent",
                    "V2000_no-password.mdb",
                    {},
                    "",
                    {"Table1", {}, {}},
                    CatalogueErrorKind::MissingColumn,
                    "can_x"},
        FailureCase{"MappedColumnAbsent",
                    "V2000_no-password.mdb",
                    {},
                    "",
                    {"Table1", {{CanX, "ID"}, {NewX, "Nope"}}, {}},
                    CatalogueErrorKind::MissingColumn,
                    "Nope"}),
    test::RowName{});

TEST(ReadFailure, MissingFile)
{
    const test::ScratchFile scratch("present.mdb", "");
    const auto rows = readJetCatalogue(scratch.folder() / "absent.mdb", "", {});
    ASSERT_FALSE(rows.ok());
    EXPECT_EQ(rows.error().kind, CatalogueErrorKind::FileMissing);
}

TEST(ReadFailure, Folder)
{
    const test::ScratchFile scratch("present.mdb", "");
    const auto rows = readJetCatalogue(scratch.folder(), "", {});
    ASSERT_FALSE(rows.ok());
    EXPECT_EQ(rows.error().kind, CatalogueErrorKind::Unreadable);
}

} // namespace
} // namespace vantorel
