#include "catalogue/catalogue_rows.h"
#include "catalogue/jet/jet_catalogue_reader.h"
#include "catalogue/jet_copy_cache.h"
#include "common/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace vantorel {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* name;
    const char* cacheHome;
    const char* home;
    std::optional<std::string> folder;
};

class JetCopyFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(JetCopyFolder, IsTheUsersCacheFolder)
{
    const ScopedEnvironment cache("XDG_CACHE_HOME", GetParam().cacheHome);
    const ScopedEnvironment home("HOME", GetParam().home);
    const auto folder = jetCopyFolder();
    EXPECT_EQ(folder ? std::optional<std::string>(folder->string()) : std::nullopt, GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Environment, JetCopyFolder,
                         testing::Values(FolderCase{"CacheHome", "/c", "/h", "/c/vantorel"},
                                         FolderCase{"HomeWithoutCacheHome", nullptr, "/h", "/h/.cache/vantorel"},
                                         FolderCase{"EmptyCacheHome", "", "/h", "/h/.cache/vantorel"},
                                         FolderCase{"Neither", nullptr, nullptr, std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(JetCopyFile, NamesOneCopyPerPathAndIdentity)
{
    const FileIdentity identity{1, 2, 3, 4, 5};
    auto changed = identity;
    changed.changedNs = 6;
    const auto copy = jetCopyFile("/cache", "/data/db1.lcz", identity);
    EXPECT_EQ(copy.parent_path(), "/cache");
    EXPECT_TRUE(copy.filename().string().starts_with("jet-"));
    EXPECT_EQ(copy.extension(), ".lcz");
    EXPECT_EQ(copy, jetCopyFile("/cache", "/data/./db1.lcz", identity));
    EXPECT_NE(copy, jetCopyFile("/cache", "/data/db1.lcz", changed));
    EXPECT_NE(copy, jetCopyFile("/cache", "/other/db1.lcz", identity));
    // The same path keeps the same first part, by which older copies are found.
    EXPECT_EQ(copy.filename().string().substr(0, 20),
              jetCopyFile("/cache", "/data/db1.lcz", changed).filename().string().substr(0, 20));
}

// A real Jet file (Table1's Data as the new model number) read through its kept copy.
class JetThroughCopy : public testing::Test {
protected:
    void SetUp() override
    {
        const auto fixture = test::sharedFixturesFolder() / "jet" / "V2000_no-password.mdb";
        if (!std::filesystem::exists(fixture))
            GTEST_SKIP() << "third-party Access files are absent: " << fixture;
        std::filesystem::copy_file(fixture, jet());
    }

    [[nodiscard]] std::filesystem::path jet() const { return folder_ / "db1.lcz"; }
    [[nodiscard]] std::filesystem::path cache() const { return folder_ / "cache"; }

    // The Data column of Table1, as the catalogue's new model numbers.
    std::vector<std::string> open(const std::string& password, const std::optional<std::filesystem::path>& into)
    {
        const auto opened = openJetThroughCopy(jet(), password, into, [this] {
            ++reads_;
            JetReadOptions options;
            options.table = "Table1";
            options.columnMap = {{NewX, "Data"}};
            return readJetCatalogue(jet(), "", options);
        });
        EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message());
        if (!opened)
            return {};
        EXPECT_EQ(opened->format, CatalogueFormat::Jet4);
        CatalogueRows rows(opened->connection, 1, 3);
        std::vector<CatalogueRow> read;
        EXPECT_TRUE(rows.read(0, 3, read));
        std::vector<std::string> numbers;
        for (const auto& row : read)
            numbers.push_back(row[NewX]);
        return numbers;
    }

    [[nodiscard]] std::size_t copies() const
    {
        std::error_code ec;
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(cache(), ec))
            ++count;
        return count;
    }

    test::TempFolder folder_;
    int reads_ = 0;
    const std::vector<std::string> kNumbers{"One", "Two", "Three"};
};

TEST_F(JetThroughCopy, TheSecondOpenReadsTheKeptCopy)
{
    const auto before = readTextFile(jet());
    EXPECT_EQ(open(test::kTestPassword, cache()), kNumbers);
    EXPECT_EQ(open(test::kTestPassword, cache()), kNumbers);
    EXPECT_EQ(reads_, 1);
    ASSERT_EQ(copies(), 1U);
    // Encrypted as our catalogues are, and the Jet file only read.
    const auto copy = std::filesystem::directory_iterator(cache())->path();
    EXPECT_FALSE(readTextFile(copy).value().starts_with("SQLite format 3"));
    EXPECT_EQ(readTextFile(jet()).value(), before.value());
}

TEST_F(JetThroughCopy, AChangedFileIsReadAgainAndItsOldCopyGoes)
{
    EXPECT_EQ(open(test::kTestPassword, cache()), kNumbers);
    std::filesystem::last_write_time(jet(), std::filesystem::last_write_time(jet()) + std::chrono::hours(1));
    EXPECT_EQ(open(test::kTestPassword, cache()), kNumbers);
    EXPECT_EQ(reads_, 2);
    EXPECT_EQ(copies(), 1U);
}

TEST_F(JetThroughCopy, ACopyKeyedOtherwiseIsMadeAgain)
{
    EXPECT_EQ(open(test::kTestPassword, cache()), kNumbers);
    EXPECT_EQ(open("Other#Key2011", cache()), kNumbers);
    EXPECT_EQ(open("Other#Key2011", cache()), kNumbers);
    EXPECT_EQ(reads_, 2);
    EXPECT_EQ(copies(), 1U);
}

TEST_F(JetThroughCopy, NoCopyWithoutAFolderOrForAPasswordNoCatalogueTakes)
{
    EXPECT_EQ(open(test::kTestPassword, std::nullopt), kNumbers);
    EXPECT_EQ(open("", cache()), kNumbers);
    EXPECT_EQ(open("short", cache()), kNumbers);
    EXPECT_EQ(reads_, 3);
    EXPECT_FALSE(std::filesystem::exists(cache()));
}

} // namespace
} // namespace vantorel
