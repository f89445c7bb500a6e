#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace vantorel::test {

// A file of the shared Access fixtures (../shared/fixtures/jet beside the project).
inline std::filesystem::path jetFixture(const std::string& name)
{
    return std::filesystem::path(VANTOREL_JET_FIXTURES) / name;
}

// The whole file, or its first `limit` bytes; empty where there is no file.
inline std::string fileBytes(const std::filesystem::path& path, std::uintmax_t limit = UINTMAX_MAX)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(std::min(limit, size)), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Names each value-parameterised test after its row's `name`.
struct RowName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

// A file in a fresh folder of its own under the system's temporary one; the folder goes with it.
class ScratchFile {
public:
    ScratchFile(const std::string& name, const std::string& bytes) : folder_(freshFolder()), path_(folder_ / name)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

private:
    static std::filesystem::path freshFolder()
    {
        static int made = 0;
        auto folder = std::filesystem::temp_directory_path()
                      / ("vantorel-jet-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path folder_;
    std::filesystem::path path_;
};

} // namespace vantorel::test

// Skips the running test, saying why, where the shared fixture is absent.
#define VANTOREL_SKIP_WITHOUT_FIXTURE(path)                                                                            \
    if (!std::filesystem::exists(path))                                                                                \
    GTEST_SKIP() << "Access fixture " << (path) << " is absent; the shared fixtures are not here"
