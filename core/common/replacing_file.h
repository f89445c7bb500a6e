#pragma once

#include "common/result.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vantorel {

// Why a file could not be put in place: the message in English, naming the file, and the system's
// error number (0 when the cause is not the system's).
struct FileError {
    std::string message;
    int osError = 0;
    bool targetExists = false; // the target was there and was not to be replaced
};

// A new file written under a temporary name in its target's own folder and put in place by commit()
// alone, by one rename, so that an abandoned or failed write leaves no file and never touches an
// existing one. The temporary file is removed unless committed.
class ReplacingFile {
public:
    // Refuses a target that is a folder, and an existing target unless `replace` is set. The file gets
    // `mode` as its permissions, else those of a user's new document (0666 less the umask).
    [[nodiscard]] static Result<ReplacingFile, FileError> create(const std::filesystem::path& target, bool replace,
                                                                 std::optional<unsigned> mode = std::nullopt);
    ~ReplacingFile();
    ReplacingFile(ReplacingFile&& other) noexcept;
    ReplacingFile& operator=(ReplacingFile&&) = delete;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Where to write; the file exists, empty.
    [[nodiscard]] const std::filesystem::path& temporary() const { return temporary_; }
    [[nodiscard]] const std::filesystem::path& target() const { return target_; }

    // Syncs the written file to disk, moves it over the target and syncs the folder, whose entry is what
    // a power cut could lose. Without `replace` a target that has appeared meanwhile is kept and the
    // commit fails. A folder that cannot be synced fails the commit with the file already in place.
    [[nodiscard]] Result<Done, FileError> commit();

private:
    ReplacingFile(std::filesystem::path target, std::filesystem::path temporary, bool replace);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool replace_;
    bool committed_ = false;
};

// "<file>: <what>", with the system's text for `osError` after a colon when it is not 0.
[[nodiscard]] FileError fileError(const std::filesystem::path& file, const std::string& what, int osError);

} // namespace vantorel
