// The catalogue's cipher format is fixed, whatever the installed SQLCipher's defaults: a checked-in
// catalogue made by the earlier builds opens, and new catalogues have the same format.
#include "catalogue/catalogue_store.h"
#include "catalogue/catalogue_writer.h"
#include "catalogue/sqlite_db.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_catalogue.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

const std::filesystem::path kReference = test::testDataFolder() / "reference_db1.lcz";

std::vector<CatalogueRow> allRows(const std::filesystem::path& file)
{
    CatalogueStore store(file, test::kTestPassword);
    const auto rows = store.run(fullListQuery());
    EXPECT_TRUE(rows.ok()) << rows.error().message();
    std::vector<CatalogueRow> out;
    for (std::size_t i = 0; rows && i < rows->count(); ++i)
        out.push_back(rows->row(i));
    return out;
}

// Sets SQLCipher's process-wide defaults for new connections, as another SQLCipher release would
// have them, and puts back this release's (3.4: 1024-byte pages, 64,000 iterations, HMAC on) after.
class OtherCipherDefaults {
public:
    OtherCipherDefaults()
    {
        set("PRAGMA cipher_default_page_size = 4096; PRAGMA cipher_default_kdf_iter = 256000;"
            "PRAGMA cipher_default_use_hmac = OFF");
    }
    ~OtherCipherDefaults()
    {
        set("PRAGMA cipher_default_page_size = 1024; PRAGMA cipher_default_kdf_iter = 64000;"
            "PRAGMA cipher_default_use_hmac = ON");
    }
    OtherCipherDefaults(const OtherCipherDefaults&) = delete;
    OtherCipherDefaults& operator=(const OtherCipherDefaults&) = delete;

private:
    static void set(const char* pragmas)
    {
        sqlite3* raw = nullptr;
        sqlite3_open(":memory:", &raw);
        SqliteDb db(raw);
        EXPECT_TRUE(execute(db.get(), pragmas)) << lastError(db.get());
    }
};

// Opens with the format's parameters given one by one, as a reader that knows nothing of ours would.
bool opensWithExplicitFormat(const std::filesystem::path& file)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb db(raw);
    return sqlite3_key(db.get(), test::kTestPassword, 13) == SQLITE_OK
           && execute(db.get(), "PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000; PRAGMA cipher_use_hmac = ON;"
                                "SELECT count(*) FROM bearing");
}

TEST(CatalogueCipher, TheReferenceCatalogueOpens)
{
    EXPECT_EQ(allRows(kReference), test::smallCatalogueRows());
    EXPECT_TRUE(opensWithExplicitFormat(kReference));
}

TEST(CatalogueCipher, TheReferenceCatalogueOpensWhateverTheDefaults)
{
    const OtherCipherDefaults other;
    EXPECT_EQ(allRows(kReference), test::smallCatalogueRows());
}

TEST(CatalogueCipher, ANewCatalogueHasTheSameFormatWhateverTheDefaults)
{
    test::TempFolder folder;
    {
        const OtherCipherDefaults other;
        test::buildSmallCatalogue(folder / "db1.lcz");
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "db1.lcz") % 1024, 0u);
    EXPECT_TRUE(opensWithExplicitFormat(folder / "db1.lcz"));
    EXPECT_EQ(allRows(folder / "db1.lcz"), test::smallCatalogueRows());
}

} // namespace
} // namespace vantorel
