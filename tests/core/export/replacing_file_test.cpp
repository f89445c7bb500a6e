#include "catalogue/catalogue_writer.h"
#include "common/replacing_file.h"
#include "tests/core/export/export_readback.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vantorel {
namespace {

unsigned permissionsOf(const std::filesystem::path& file)
{
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 0777;
}

// Sets a strict umask for one test and puts the old one back.
class StrictUmask : public testing::Test {
protected:
    void SetUp() override { old_ = ::umask(077); }
    void TearDown() override { ::umask(old_); }

    test::TempFolder folder_;

private:
    mode_t old_ = 0;
};

TEST_F(StrictUmask, ADocumentFollowsTheUmaskAndTheCatalogueIsReadableByAll)
{
    auto document = ReplacingFile::create(folder_ / "out.csv", false);
    ASSERT_TRUE(document.ok()) << document.error().message;
    EXPECT_EQ(permissionsOf(document.value().temporary()), 0600u);
    ASSERT_TRUE(document.value().commit().ok());
    EXPECT_EQ(permissionsOf(folder_ / "out.csv"), 0600u);

    test::buildCatalogue(folder_ / "db1.lcz", test::smallCatalogueRows());
    EXPECT_EQ(permissionsOf(folder_ / "db1.lcz"), 0644u);
}

TEST(ReplacingFile, AnUncommittedFileLeavesNothingAndACommitKeepsAnAppearedTarget)
{
    test::TempFolder folder;
    {
        auto abandoned = ReplacingFile::create(folder / "out.csv", false);
        ASSERT_TRUE(abandoned.ok());
        test::writeFile(abandoned.value().temporary(), "half");
    }
    EXPECT_TRUE(test::folderEntries(folder.path()).empty());

    auto late = ReplacingFile::create(folder / "out.csv", false);
    ASSERT_TRUE(late.ok());
    test::writeFile(late.value().temporary(), "ours");
    test::writeFile(folder / "out.csv", "appeared meanwhile");
    const auto committed = late.value().commit();
    ASSERT_FALSE(committed.ok());
    EXPECT_TRUE(committed.error().targetExists);
    EXPECT_EQ(test::fileBytes(folder / "out.csv"), "appeared meanwhile");
}

} // namespace
} // namespace vantorel
