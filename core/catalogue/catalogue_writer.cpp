#include "catalogue/catalogue_writer.h"

#include "catalogue/catalogue_cipher.h"
#include "catalogue/catalogue_password.h"
#include "catalogue/catalogue_schema.h"
#include "catalogue/designation_keys.h"
#include "catalogue/row_inserter.h"
#include "catalogue/sqlite_db.h"
#include "common/replacing_file.h"

namespace vantorel {

namespace {

Error failure(const std::filesystem::path& file, const std::string& cause)
{
    return Error{file.string() + ": " + cause};
}

} // namespace

struct CatalogueWriter::Impl {
    Impl(ReplacingFile newFile, SqliteDb opened)
        : file(std::move(newFile)), db(std::move(opened)), inserter(std::make_unique<RowInserter>(db.get()))
    {
    }
    ~Impl()
    {
        // Closed before the file, which removes its unfinished copy.
        inserter.reset();
        db.reset();
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    ReplacingFile file;
    SqliteDb db;
    std::unique_ptr<RowInserter> inserter;
};

CatalogueWriter::CatalogueWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

CatalogueWriter::~CatalogueWriter() = default;

Result<std::unique_ptr<CatalogueWriter>> CatalogueWriter::start(const std::filesystem::path& target,
                                                                const std::string& password, bool replace)
{
    if (!isValidCataloguePassword(password))
        return Error{"the catalogue password must be 13 printable ASCII characters"};
    // 0644 whatever the umask: the catalogue is read by every user of the installation.
    auto file = ReplacingFile::create(target, replace, 0644);
    if (!file)
        return file.error().targetExists ? failure(target, "already exists (use --force to replace it)")
                                         : Error{file.error().message};

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.value().temporary().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDb db(raw);
    const auto abandon = [&](const std::string& cause) {
        db.reset(); // before the unfinished file goes, with `file`
        return failure(target, cause);
    };
    if (rc != SQLITE_OK)
        return abandon(lastError(db.get()));
    if (!keyCatalogue(db.get(), password))
        return abandon("cannot key the new catalogue");
    // No journal and no syncing while building: a failed build is thrown away whole, and finish() syncs
    // the file once. The 64 MiB page cache (negative: KiB) holds more of the indexes being built, which
    // spill to disk, encrypted, once it is full; it lasts only as long as the build.
    if (!execute(db.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -65536")
        || !execute(db.get(), kCreateBearingTable) || !execute(db.get(), "BEGIN"))
        return abandon(lastError(db.get()));
    auto impl = std::make_unique<Impl>(std::move(file.value()), std::move(db));
    if (!impl->inserter->ok())
        return failure(target, lastError(impl->db.get()));
    return std::unique_ptr<CatalogueWriter>(new CatalogueWriter(std::move(impl)));
}

Result<Done> CatalogueWriter::add(const CatalogueRow& row)
{
    if (!impl_->inserter->insert(row))
        return failure(impl_->file.target(), lastError(impl_->db.get()));
    return Done{};
}

Result<Done> CatalogueWriter::finish()
{
    impl_->inserter.reset();
    if (!execute(impl_->db.get(), kCreateBearingIndexes) || !registerDesignationKeyFunction(impl_->db.get())
        || !writeDesignationKeys(impl_->db.get()) || !execute(impl_->db.get(), "COMMIT"))
        return failure(impl_->file.target(), lastError(impl_->db.get()));
    if (sqlite3_close(impl_->db.release()) != SQLITE_OK)
        return failure(impl_->file.target(), "cannot write the new catalogue to disk");
    // Without --force a target that appeared meanwhile is kept (link, not rename).
    if (auto committed = impl_->file.commit(); !committed)
        return Error{committed.error().message};
    return Done{};
}

} // namespace vantorel
