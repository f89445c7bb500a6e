#include "common/app_folder.h"

#include <system_error>

namespace vantorel {

std::filesystem::path applicationFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return std::filesystem::current_path(ec);
    return exe.parent_path();
}

} // namespace vantorel
