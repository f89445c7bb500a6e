#include "catalogue/catalogue_row.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/sqlite_db.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <random>

namespace vantorel {
namespace {

using Prepare = std::function<void(const std::filesystem::path& file)>;

void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A SQLCipher database keyed with the test password whose schema is given.
Prepare keyedDatabase(const char* schema)
{
    return [schema](const std::filesystem::path& file) {
        sqlite3* raw = nullptr;
        sqlite3_open(file.c_str(), &raw);
        SqliteDb db(raw);
        ASSERT_EQ(sqlite3_key(db.get(), test::kTestPassword, 13), SQLITE_OK);
        ASSERT_TRUE(execute(db.get(), schema)) << lastError(db.get());
    };
}

struct ErrorCase {
    const char* name;
    Prepare prepare;
    std::string password;
    CatalogueErrorKind kind;
    const char* detail; // a part of the message
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class OpeningFails : public testing::TestWithParam<ErrorCase> {};

TEST_P(OpeningFails, WithItsOwnClearError)
{
    test::TempFolder folder;
    const auto file = folder / "db1.lcz";
    GetParam().prepare(file);
    CatalogueStore store(file, GetParam().password);
    const auto result = store.run(fullListQuery());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, GetParam().kind);
    EXPECT_EQ(result.error().file, file.string());
    EXPECT_THAT(result.error().message(), testing::HasSubstr(file.string()));
    EXPECT_THAT(result.error().message(), testing::HasSubstr(GetParam().detail));
    EXPECT_THAT(result.error().message(), testing::Not(testing::HasSubstr(GetParam().password)));
}

std::string randomBytes(std::size_t size)
{
    std::mt19937 generator(2011);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, OpeningFails,
    testing::Values(
        ErrorCase{"Missing", [](const auto&) {}, test::kTestPassword, CatalogueErrorKind::FileMissing,
                  "does not exist"},
        ErrorCase{"Directory", [](const auto& f) { std::filesystem::create_directory(f); }, test::kTestPassword,
                  CatalogueErrorKind::Unreadable, "directory"},
        ErrorCase{"ZeroBytes", [](const auto& f) { writeBytes(f, ""); }, test::kTestPassword,
                  CatalogueErrorKind::NotACatalogue, "empty"},
        ErrorCase{"TextFile", [](const auto& f) { writeBytes(f, std::string(2048, 'a')); }, test::kTestPassword,
                  CatalogueErrorKind::NotACatalogue, "not a catalogue"},
        ErrorCase{"OddSize", [](const auto& f) { writeBytes(f, randomBytes(3000)); }, test::kTestPassword,
                  CatalogueErrorKind::NotACatalogue, "not a catalogue"},
        ErrorCase{"RandomPages", [](const auto& f) { writeBytes(f, randomBytes(4096)); }, test::kTestPassword,
                  CatalogueErrorKind::WrongPassword, "damaged"},
        ErrorCase{"PlainSqlite",
                  [](const auto& f) {
                      sqlite3* raw = nullptr;
                      sqlite3_open(f.c_str(), &raw);
                      SqliteDb db(raw);
                      ASSERT_TRUE(execute(db.get(), "CREATE TABLE bearing (can_x TEXT)"));
                  },
                  test::kTestPassword, CatalogueErrorKind::NotACatalogue, "unencrypted"},
        ErrorCase{"WrongPassword", [](const auto& f) { test::buildSmallCatalogue(f); }, "WrongPass#201",
                  CatalogueErrorKind::WrongPassword, "password"},
        ErrorCase{"PasswordTooShort", [](const auto& f) { test::buildSmallCatalogue(f); }, "short-pw",
                  CatalogueErrorKind::BadPassword, "13 printable ASCII"},
        ErrorCase{"PasswordNotAscii", [](const auto& f) { test::buildSmallCatalogue(f); }, "密码密码密码密码X",
                  CatalogueErrorKind::BadPassword, "13 printable ASCII"},
        ErrorCase{"NoBearingTable", keyedDatabase("CREATE TABLE other (a TEXT)"), test::kTestPassword,
                  CatalogueErrorKind::NoBearingTable, "no table bearing"},
        ErrorCase{"MissingColumn",
                  keyedDatabase("CREATE TABLE bearing (can_x, new_x, old_x, nei_jin, wai_jin, houdu, pingpai, cont)"),
                  test::kTestPassword, CatalogueErrorKind::MissingColumn, "leixing"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OpeningFails, UnreadableByPermissions)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not apply";
    test::TempFolder folder;
    const auto file = folder / "db1.lcz";
    test::buildSmallCatalogue(file);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    CatalogueStore store(file, test::kTestPassword);
    const auto result = store.run(fullListQuery());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, CatalogueErrorKind::Unreadable);
}

TEST(OpeningFails, ACatalogueDeletedBetweenTwoSearchesIsReported)
{
    test::TempFolder folder;
    const auto file = folder / "db1.lcz";
    test::buildSmallCatalogue(file);
    CatalogueStore store(file, test::kTestPassword);
    ASSERT_TRUE(store.run(fullListQuery()).ok());
    std::filesystem::remove(file);
    const auto result = store.run(fullListQuery());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, CatalogueErrorKind::FileMissing);
}

// A catalogue of distinct rows, whose pages are laid out as the writer lays them: the rows first, in
// rowid order, then the indexes in the order they are created, the type's last.
std::vector<CatalogueRow> distinctRows()
{
    std::vector<CatalogueRow> rows;
    for (int i = 0; i < 2000; ++i) {
        const auto n = std::to_string(i);
        rows.push_back({"R" + n, "N" + n, "O" + n, "20", "47", "14", "SKF", "row " + n, "深沟球轴承"});
    }
    return rows;
}

// Overwrites the file from `offset` on with `bytes` (zeros when empty), keeping its size and its
// modification time, so that the store sees the same file.
void overwriteInPlace(const std::filesystem::path& file, std::uintmax_t offset, std::string bytes = {})
{
    const auto size = std::filesystem::file_size(file);
    const auto modified = std::filesystem::last_write_time(file);
    if (bytes.empty())
        bytes.assign(size - offset, '\0');
    {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(offset));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    std::filesystem::last_write_time(file, modified);
    ASSERT_EQ(std::filesystem::file_size(file), size);
}

TEST(DamagedCatalogue, RowsCutOffAfterTheSearchReadAsEmptyAndTheNextSearchFails)
{
    test::TempFolder folder;
    const auto file = folder / "db1.lcz";
    const auto rows = distinctRows();
    test::buildCatalogue(file, rows);
    CatalogueStore store(file, test::kTestPassword);
    const auto listed = store.run(fullListQuery());
    ASSERT_TRUE(listed.ok()) << listed.error().message();
    ASSERT_EQ(listed->row(0), rows.front());

    // A quarter of the file stays: the schema and the first rows, not the last rows nor the indexes.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 4 / 1024 * 1024);
    EXPECT_EQ(listed->row(rows.size() - 1), CatalogueRow{});
    EXPECT_EQ(listed->row(0), rows.front()); // read before the cut

    const auto searched = store.run({{{NewX, Comparison::Equals, "N1999"}}});
    ASSERT_FALSE(searched.ok());
    EXPECT_EQ(searched.error().kind, CatalogueErrorKind::Damaged);
    EXPECT_THAT(searched.error().message(), testing::HasSubstr(file.string()));
}

TEST(DamagedCatalogue, TheSearchAfterAFailedOneOpensTheFileAfresh)
{
    test::TempFolder folder;
    const auto file = folder / "db1.lcz";
    test::buildCatalogue(file, distinctRows());
    const auto half = std::filesystem::file_size(file) / 2 / 1024 * 1024;
    std::string secondHalf(std::filesystem::file_size(file) - half, '\0');
    {
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(half));
        in.read(secondHalf.data(), static_cast<std::streamsize>(secondHalf.size()));
        ASSERT_TRUE(in.good());
    }
    CatalogueStore store(file, test::kTestPassword);
    ASSERT_TRUE(store.run({{{CanX, Comparison::Equals, "none"}}}).ok()); // opens it
    const CatalogueQuery byType{{{Leixing, Comparison::Equals, "深沟球轴承"}}};

    overwriteInPlace(file, half); // the type's index lies in the second half
    const auto failed = store.run(byType);
    ASSERT_FALSE(failed.ok()) << "the damage missed the index";
    EXPECT_EQ(failed.error().kind, CatalogueErrorKind::Damaged);

    overwriteInPlace(file, half, secondHalf); // mended, and still the same file to look at
    const auto mended = store.run(byType);
    ASSERT_TRUE(mended.ok()) << mended.error().message();
    EXPECT_EQ(mended->count(), 2000u);
    EXPECT_EQ(mended->cell(1999, CanX), "R1999");
}

} // namespace
} // namespace vantorel
