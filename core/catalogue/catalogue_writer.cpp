#include "catalogue/catalogue_writer.h"

#include "catalogue/catalogue_password.h"
#include "catalogue/catalogue_schema.h"
#include "catalogue/row_inserter.h"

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

} // namespace

CatalogueWriter::CatalogueWriter(std::filesystem::path target, std::filesystem::path temporary, bool replace,
                                 SqliteDb db)
    : target_(std::move(target)), temporary_(std::move(temporary)), replace_(replace), db_(std::move(db)),
      inserter_(std::make_unique<RowInserter>(db_.get()))
{
}

CatalogueWriter::~CatalogueWriter()
{
    inserter_.reset();
    db_.reset();
    if (!finished_)
        std::remove(temporary_.c_str());
}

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
                   / ("." + target.filename().string() + ".build-XXXXXX");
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
    if (sqlite3_key(db.get(), password.data(), static_cast<int>(password.size())) != SQLITE_OK)
        return abandon("cannot key the new catalogue");
    if (!execute(db.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -65536")
        || !execute(db.get(), kCreateBearingTable) || !execute(db.get(), "BEGIN"))
        return abandon(lastError(db.get()));
    std::unique_ptr<CatalogueWriter> writer(new CatalogueWriter(target, temporary, replace, std::move(db)));
    if (!writer->inserter_->ok())
        return failure(target, lastError(writer->db_.get()));
    return writer;
}

Result<Done> CatalogueWriter::add(const CatalogueRow& row)
{
    if (!inserter_->insert(row))
        return failure(target_, lastError(db_.get()));
    ++rows_;
    return Done{};
}

Result<Done> CatalogueWriter::finish()
{
    inserter_.reset();
    if (!execute(db_.get(), kCreateBearingIndexes) || !execute(db_.get(), "COMMIT"))
        return failure(target_, lastError(db_.get()));
    if (sqlite3_close(db_.release()) != SQLITE_OK || !syncFile(temporary_))
        return failure(target_, "cannot write the new catalogue to disk");
    if (!replace_) {
        // link() fails if the target appeared meanwhile: never overwrite without --force.
        if (::link(temporary_.c_str(), target_.c_str()) != 0)
            return failure(target_, std::strerror(errno));
        std::remove(temporary_.c_str());
    } else if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return failure(target_, std::strerror(errno));
    }
    finished_ = true;
    return Done{};
}

} // namespace vantorel
