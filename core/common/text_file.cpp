#include "common/text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace vantorel {

Result<std::string> readTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status))
        return Error{file.string() + ": the file does not exist"};
    if (!std::filesystem::is_regular_file(status))
        return Error{file.string() + ": not a regular file"};
    if (std::filesystem::file_size(file, ec) > maxBytes)
        return Error{file.string() + ": the file is too large"};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Error{file.string() + ": " + std::strerror(errno)};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Error{file.string() + ": read error"};
    return text;
}

} // namespace vantorel
