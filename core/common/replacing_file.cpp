#include "common/replacing_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {

namespace {

bool syncPath(const std::filesystem::path& file, int flags)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

FileError fileError(const std::filesystem::path& file, const std::string& what, int osError)
{
    std::string message = file.string() + ": " + what;
    if (osError != 0)
        message += std::string(": ") + std::strerror(osError);
    return FileError{std::move(message), osError};
}

ReplacingFile::ReplacingFile(std::filesystem::path target, std::filesystem::path temporary, bool replace)
    : target_(std::move(target)), temporary_(std::move(temporary)), replace_(replace)
{
}

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), replace_(other.replace_),
      committed_(other.committed_)
{
    other.committed_ = true; // the moved-from object owns no file any more
}

ReplacingFile::~ReplacingFile()
{
    if (!committed_)
        std::remove(temporary_.c_str());
}

Result<ReplacingFile, FileError> ReplacingFile::create(const std::filesystem::path& target, bool replace,
                                                       std::optional<unsigned> mode)
{
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        return fileError(target, "is a folder", 0);
    if (!replace && std::filesystem::exists(target, ec)) {
        auto error = fileError(target, "already exists", 0);
        error.targetExists = true;
        return error;
    }
    // A unique name in the target's own folder, so that the final rename stays on one file system.
    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::string name = (folder / std::string(".").append(target.filename().string()).append(".part-XXXXXX")).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        const int cause = errno;
        return fileError(target, "cannot be created", cause);
    }
    // mkstemp's 0600 would keep the file from others a user shares it with.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, mode ? static_cast<mode_t>(*mode) : 0666 & ~mask);
    ::close(fd);
    return ReplacingFile(target, std::filesystem::path(name), replace);
}

Result<Done, FileError> ReplacingFile::commit()
{
    if (!syncPath(temporary_, 0)) {
        const int cause = errno;
        return fileError(target_, "cannot be written to disk", cause);
    }
    if (!replace_) {
        // link() fails if the target appeared meanwhile: an existing file is never overwritten unasked.
        if (::link(temporary_.c_str(), target_.c_str()) != 0) {
            const int cause = errno;
            auto error = fileError(target_, cause == EEXIST ? "already exists" : "cannot be put in place",
                                   cause == EEXIST ? 0 : cause);
            error.targetExists = cause == EEXIST;
            return error;
        }
        std::remove(temporary_.c_str());
    } else if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int cause = errno;
        return fileError(target_, "cannot be put in place", cause);
    }
    committed_ = true;
    const auto folder = target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path();
    if (!syncPath(folder, O_DIRECTORY)) {
        const int cause = errno;
        return fileError(target_, "in place, but its folder could not be synced to disk", cause);
    }
    return Done{};
}

} // namespace vantorel
