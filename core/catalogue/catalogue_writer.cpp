#include "catalogue/catalogue_writer.h"

#include "catalogue/catalogue_cipher.h"
#include "catalogue/catalogue_password.h"
#include "catalogue/catalogue_schema.h"
#include "catalogue/designation_keys.h"
#include "catalogue/row_inserter.h"
#include "catalogue/sqlite_db.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

Error failure(const std::filesystem::path& file, const std::string& cause)
{
    return Error{file.string() + ": " + cause};
}

bool syncFile(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// After a rename the folder's entry is what a power cut could lose; syncing the folder keeps it.
bool syncFolderOf(const std::filesystem::path& file)
{
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

struct CatalogueWriter::Impl {
    Impl(std::filesystem::path targetFile, std::filesystem::path temporaryFile, bool replaceTarget, SqliteDb opened)
        : target(std::move(targetFile)), temporary(std::move(temporaryFile)), replace(replaceTarget),
          db(std::move(opened)), inserter(std::make_unique<RowInserter>(db.get()))
    {
    }
    ~Impl()
    {
        inserter.reset();
        db.reset();
        if (!finished)
            std::remove(temporary.c_str());
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    std::filesystem::path target;
    std::filesystem::path temporary;
    bool replace;
    SqliteDb db;
    std::unique_ptr<RowInserter> inserter;
    bool finished = false;
};

CatalogueWriter::CatalogueWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

CatalogueWriter::~CatalogueWriter() = default;

Result<std::unique_ptr<CatalogueWriter>> CatalogueWriter::start(const std::filesystem::path& target,
                                                                const std::string& password, bool replace)
{
    if (!isValidCataloguePassword(password))
        return Error{"the catalogue password must be 13 printable ASCII characters"};
    std::error_code ec;
    if (!replace && std::filesystem::exists(target, ec))
        return failure(target, "already exists (use --force to replace it)");
    if (std::filesystem::is_directory(target, ec))
        return failure(target, "is a directory");

    // A unique name in the target's own folder, so that the final rename stays on one file system.
    auto pattern = (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path())
                   / std::string(".").append(target.filename().string()).append(".build-XXXXXX");
    std::string name = pattern.string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return failure(target.parent_path(), std::string("cannot create a file here: ") + std::strerror(errno));
    ::fchmod(fd, 0644); // mkstemp's 0600 would hide the catalogue from other users of the installation
    ::close(fd);
    std::filesystem::path temporary(name);

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(temporary.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDb db(raw);
    const auto abandon = [&](const std::string& cause) {
        db.reset();
        std::remove(temporary.c_str());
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
    auto impl = std::make_unique<Impl>(target, temporary, replace, std::move(db));
    if (!impl->inserter->ok())
        return failure(target, lastError(impl->db.get()));
    return std::unique_ptr<CatalogueWriter>(new CatalogueWriter(std::move(impl)));
}

Result<Done> CatalogueWriter::add(const CatalogueRow& row)
{
    if (!impl_->inserter->insert(row))
        return failure(impl_->target, lastError(impl_->db.get()));
    return Done{};
}

Result<Done> CatalogueWriter::finish()
{
    impl_->inserter.reset();
    if (!execute(impl_->db.get(), kCreateBearingIndexes) || !registerDesignationKeyFunction(impl_->db.get())
        || !writeDesignationKeys(impl_->db.get()) || !execute(impl_->db.get(), "COMMIT"))
        return failure(impl_->target, lastError(impl_->db.get()));
    if (sqlite3_close(impl_->db.release()) != SQLITE_OK || !syncFile(impl_->temporary))
        return failure(impl_->target, "cannot write the new catalogue to disk");
    if (!impl_->replace) {
        // link() fails if the target appeared meanwhile: never overwrite without --force.
        if (::link(impl_->temporary.c_str(), impl_->target.c_str()) != 0)
            return failure(impl_->target, std::strerror(errno));
        std::remove(impl_->temporary.c_str());
    } else if (::rename(impl_->temporary.c_str(), impl_->target.c_str()) != 0) {
        return failure(impl_->target, std::strerror(errno));
    }
    impl_->finished = true;
    if (!syncFolderOf(impl_->target))
        return failure(impl_->target,
                       std::string("in place, but its folder could not be synced to disk: ") + std::strerror(errno));
    return Done{};
}

} // namespace vantorel
