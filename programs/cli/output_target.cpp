#include "cli/output_target.h"

#include <sys/stat.h>

namespace vantorel {

namespace {

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code ec;
    const auto resolvedA = std::filesystem::weakly_canonical(a, ec);
    if (ec)
        return false;
    const auto resolvedB = std::filesystem::weakly_canonical(b, ec);
    return !ec && resolvedA == resolvedB;
}

} // namespace

Result<Done> checkOutputTarget(const std::filesystem::path& target, const std::vector<std::filesystem::path>& inputs,
                               bool replace)
{
    std::error_code ec;
    const auto link = std::filesystem::symlink_status(target, ec);
    if (std::filesystem::is_symlink(link) && !std::filesystem::exists(std::filesystem::status(target, ec)))
        return Error{target.string() + ": a symbolic link to a file that does not exist"};
    for (const auto& input : inputs)
        if (sameFile(target, input))
            return Error{target.string() + ": the output would replace the command's own input " + input.string()};
    if (!replace && std::filesystem::exists(target, ec))
        return Error{target.string() + ": already exists (use --force to replace it)"};
    return Done{};
}

} // namespace vantorel
