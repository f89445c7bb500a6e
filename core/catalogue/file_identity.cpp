#include "catalogue/file_identity.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vantorel {

Result<FileIdentity, CatalogueError> identityOf(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return CatalogueError{CatalogueErrorKind::FileMissing, file.string(), {}};
        return CatalogueError{CatalogueErrorKind::Unreadable, file.string(), std::strerror(err)};
    }
    if (S_ISDIR(info.st_mode))
        return CatalogueError{CatalogueErrorKind::Unreadable, file.string(), "it is a directory"};
    if (!S_ISREG(info.st_mode))
        return CatalogueError{CatalogueErrorKind::Unreadable, file.string(), "not a regular file"};
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                        static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
}

} // namespace vantorel
